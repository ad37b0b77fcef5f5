// Style 14 PixelMapped: a capsule painted from one of three fixed pixel maps (normal, hot, down);
// BackColor plays no part.
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/bt.h"
#include "controls/button/styles/PixelMaps.h"
#include "controls/button/styles/StyleFrame.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF FromRgb(std::uint32_t rrggbb) {
    return gdi::RGB(static_cast<int>(rrggbb >> 16) & 0xFF, static_cast<int>(rrggbb >> 8) & 0xFF,
                    static_cast<int>(rrggbb) & 0xFF);
}

// Later steps paint over earlier ones where a narrow or low button makes them overlap.
void PaintMap(gdi::Dc& dc, int W, int H, const PixelMap& map) {
    FillRectangle(dc, FromRgb(map.face), {4, 4, W - 4, H - 4});
    for (std::size_t c = 0; c < map.corners.size(); ++c) {
        const bool bottom = c == 1 || c == 3;
        const bool right = c >= 2;
        for (const PixelRun& run : map.corners[c]) {
            const int x = (right ? W - 17 : 0) + run.dx;
            const int y = (bottom ? H : 0) + run.dy;
            for (int i = 0; i < run.length; ++i)
                dc.SetPixel(x + i, y, FromRgb(map.colours[run.first + i]));
        }
    }
    for (std::size_t i = 0; i < map.columns.size(); ++i) {
        const int x = i < 18 ? static_cast<int>(i) : W - 17 + static_cast<int>(i - 18);
        DrawLine(dc, x, 11, x, H - 10, FromRgb(map.columns[i]));
    }
    for (std::size_t i = 0; i < map.rows.size(); ++i) {
        const int y = i < 12 ? static_cast<int>(i) : H - 11 + static_cast<int>(i - 12);
        DrawLine(dc, 17, y, W - 17, y, FromRgb(map.rows[i]));
    }
}

} // namespace

void bt::DrawPixelMapped(int state) {
    if (mCheckBoxMode && mValue) state = 2;
    // With an active parent, a focused or default button at rest shows the hot map.
    if (mParentActive && (mDisplayAsDefault || mHasFocus)) state = state == 2 ? 2 : 1;
    UserControl::SetBackColor(Ambient().BackColor());
    switch (state) {
    case 0:
        BuildRegion();
        DrawPixelMapNormal(state);
        break;
    case 1:
        DrawPixelMapHot(state);
        break;
    case 2:
        DrawPixelMapDown(state);
        break;
    default:
        break;
    }
}

void bt::DrawPixelMapNormal(int) {
    const auto [dc, W, H, face] = BeginStyle(*this, false);
    PaintMap(dc, W, H, kPixelMapNormal);
}

void bt::DrawPixelMapHot(int) {
    const auto [dc, W, H, face] = BeginStyle(*this, false);
    PaintMap(dc, W, H, kPixelMapHot);
}

void bt::DrawPixelMapDown(int) {
    const auto [dc, W, H, face] = BeginStyle(*this, false);
    PaintMap(dc, W, H, kPixelMapDown);
}

} // namespace kestrin
