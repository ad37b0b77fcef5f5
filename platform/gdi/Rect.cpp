/*
 * Intersects two rectangles by taking the inner edge on each side; a crossing or merely touching
 * pair gives all zeros.
 */
#include "platform/gdi/Rect.h"

#include <algorithm>

namespace kestrin::gdi {

RECT IntersectRect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(r)) return {};
    return r;
}

} // namespace kestrin::gdi
