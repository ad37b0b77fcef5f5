// Styles 0 Standard, 1 Flat, 11 PopUp and 12 HoverFlat: system edges and plain frames on a flat face.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr int kStandard = 0;
constexpr int kFlat = 1;
constexpr int kPopUp = 11;
constexpr int kHoverFlat = 12;

void Edge(gdi::Dc& dc, gdi::RECT rect, unsigned kind) {
    dc.DrawEdge(rect, kind, gdi::BF_RECT);
}

COLORREF System(int index) {
    return TranslateColor(gdi::SystemColor(index));
}

} // namespace

// Paints in layers, and each layer is drawn over the one before it. A disabled button gets a
// raised edge first. A checked look ends the paint. Otherwise the face and edges come from the
// state. Last, a focused or default button gets a focus rectangle and, for Standard, a heavy
// frame.
void DrawClassic(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, style = look.style, state = look.state;
    const COLORREF face = look.face;
    const gdi::RECT client = look.Client();

    if (!look.enabled) Edge(dc, client, gdi::EDGE_RAISED);

    // A checked button ignores its state and shows the face lightened by 0.02. HoverFlat stops
    // there with no edge. The others get a sunken edge, and only Standard adds the inner focus
    // frame.
    if (look.checked) {
        FillRectangle(dc, ShiftColor(face, 0.02f), client);
        if (style == kHoverFlat) return;
        Edge(dc, client, gdi::EDGE_SUNKEN);
        if (look.showFocusRect && look.hasFocus && style == kStandard)
            DrawFrame(dc, 4, 4, W - 7, H - 7, System(gdi::COLOR_APPWORKSPACE));
        return;
    }

    // State 0 gives Standard a full raised edge and Flat a one-pixel edge, while PopUp and
    // HoverFlat show a bare face until hovered.
    switch (state) {
    case 0:
        FillRectangle(dc, face, client);
        if (style == kStandard) Edge(dc, client, gdi::EDGE_RAISED);
        if (style == kFlat) Edge(dc, client, gdi::BDR_RAISEDINNER);
        break;
    case 1:
        FillRectangle(dc, face, client);
        if (style == kFlat || style == kHoverFlat) Edge(dc, client, gdi::BDR_RAISEDINNER);
        if (style == kStandard || style == kPopUp) Edge(dc, client, gdi::EDGE_RAISED);
        break;
    case 2:
        FillRectangle(dc, face, client);
        if (style == kStandard) {
            DrawFrame(dc, 1, 1, W - 2, H - 2, gdi::RGB(172, 168, 153));
            DrawFrame(dc, 0, 0, W, H, gdi::RGB(0, 0, 0));
        } else if (style == kFlat || style == kHoverFlat) {
            DrawFrame(dc, 0, 0, W, H, gdi::RGB(255, 255, 255));
            // One pixel larger than the control, so only its top and left sides show.
            DrawFrame(dc, 0, 0, W + 1, H + 1, System(gdi::COLOR_GRAYTEXT));
        } else if (style == kPopUp) {
            Edge(dc, client, gdi::EDGE_SUNKEN);
        }
        break;
    default:
        break;
    }

    // The rest decorates only a button that has focus or is shown as default.
    if (!look.hasFocus && !look.isDefault) return;

    if (look.showFocusRect && look.userMode) {
        // Standard and PopUp carry two-pixel raised edges, so their focus rectangle sits a pixel
        // further in.
        const int d = (style == kStandard || style == kPopUp) ? 4 : 3;
        if (look.parentActive) dc.DrawFocusRect({d, d, W - d, H - d});
    }
    // A default or focused Standard button that is not pressed gets a raised edge one pixel
    // smaller, then a workspace-coloured frame and a black outer frame, making the thick default
    // border.
    if (state != 2 && style == kStandard) {
        Edge(dc, {0, 0, W - 1, H - 1}, gdi::EDGE_RAISED);
        DrawFrame(dc, 0, 0, W - 1, H - 1, System(gdi::COLOR_APPWORKSPACE));
        DrawFrame(dc, 0, 0, W, H, gdi::RGB(0, 0, 0));
    }
}

} // namespace kestrin
