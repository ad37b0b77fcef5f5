// Style 9 Toolbar: a whitened gradient at rest, flat blue fills with a blue or slate outline under the
// cursor and pressed, and a pale checked look.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF kHotOutline = gdi::RGB(49, 106, 197);
constexpr COLORREF kSlate = gdi::RGB(75, 75, 111);
constexpr COLORREF kDownFill = gdi::RGB(152, 181, 226);

} // namespace

void DrawToolbar(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height;
    const COLORREF face = look.face;
    const gdi::RECT client = look.Client();
    const COLORREF rest = MidColor(ShiftColor(face, 0.26f), gdi::RGB(255, 255, 255));

    if (!look.enabled) DrawGradient(dc, 0, 0, W, H, rest, face, TopToBottom);

    if (look.checked) {
        FillRectangle(dc, gdi::RGB(225, 230, 232), client);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(kSlate, 0.05f));
        if (look.state == 1) {
            FillRectangle(dc, kDownFill, client);
            DrawFrame(dc, 0, 0, W, H, kHotOutline);
        }
        return;
    }
    switch (look.state) {
    case 0:
        DrawGradient(dc, 0, 0, W, H, rest, face, TopToBottom);
        break;
    case 1:
        FillRectangle(dc, gdi::RGB(193, 210, 238), client);
        DrawFrame(dc, 0, 0, W, H, kHotOutline);
        break;
    case 2:
        FillRectangle(dc, kDownFill, client);
        DrawFrame(dc, 0, 0, W, H, kSlate);
        break;
    default:
        break;
    }
}

} // namespace kestrin
