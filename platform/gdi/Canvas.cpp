/*
 * Pixel access and sizing for Canvas: reads and writes check Contains first, and colours are
 * converted between COLORREF and the stored native format at every access.
 */
#include "platform/gdi/Canvas.h"

#include <algorithm>

namespace kestrin::gdi {

Canvas::Canvas(int width, int height, COLORREF fill) {
    Resize(width, height, fill);
}

COLORREF Canvas::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return CLR_INVALID;
    return FromNative(Row(y)[x]);
}

void Canvas::SetPixel(int x, int y, COLORREF color) {
    if (Contains(x, y)) Row(y)[x] = ToNative(color);
}

void Canvas::Fill(COLORREF color) {
    std::fill(mPixels.begin(), mPixels.end(), ToNative(color));
}

void Canvas::Resize(int width, int height, COLORREF fill) {
    // Negative sizes clamp to 0, so a -3 x 5 request yields an empty canvas with no pixels.
    mWidth = std::max(width, 0);
    mHeight = std::max(height, 0);
    mPixels.assign(static_cast<std::size_t>(mWidth) * mHeight, ToNative(fill));
}

} // namespace kestrin::gdi
