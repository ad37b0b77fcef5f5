// Style 14 PixelMapped: a capsule painted from one of three fixed pixel maps (normal, hot, down);
// BackColor plays no part.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/styles/PixelMaps.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

using gdi::Hex;

// Later steps paint over earlier ones where a narrow or low button makes them overlap.
void PaintMap(gdi::Dc& dc, int W, int H, const PixelMap& map) {
    FillRectangle(dc, Hex(map.face), {4, 4, W - 4, H - 4});
    for (std::size_t c = 0; c < map.corners.size(); ++c) {
        const bool bottom = c == 1 || c == 3;
        const bool right = c >= 2;
        for (const PixelRun& run : map.corners[c]) {
            const int x = (right ? W - 17 : 0) + run.dx;
            const int y = (bottom ? H : 0) + run.dy;
            for (int i = 0; i < run.length; ++i)
                dc.SetPixel(x + i, y, Hex(map.colours[run.first + i]));
        }
    }
    for (std::size_t i = 0; i < map.columns.size(); ++i) {
        const int x = i < 18 ? static_cast<int>(i) : W - 17 + static_cast<int>(i - 18);
        DrawLine(dc, x, 11, x, H - 10, Hex(map.columns[i]));
    }
    for (std::size_t i = 0; i < map.rows.size(); ++i) {
        const int y = i < 12 ? static_cast<int>(i) : H - 11 + static_cast<int>(i - 12);
        DrawLine(dc, 17, y, W - 17, y, Hex(map.rows[i]));
    }
}

} // namespace

void DrawPixelMapped(gdi::Dc& dc, const ButtonLook& look) {
    int state = look.checked ? 2 : look.state;
    // With an active parent, a focused or default button at rest shows the hot map.
    if (look.parentActive && (look.isDefault || look.hasFocus)) state = state == 2 ? 2 : 1;
    const PixelMap* maps[] = {&kPixelMapNormal, &kPixelMapHot, &kPixelMapDown};
    if (state >= 0 && state <= 2) PaintMap(dc, look.width, look.height, *maps[state]);
}

} // namespace kestrin
