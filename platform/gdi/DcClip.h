#pragma once

#include <algorithm>
#include <optional>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Region.h"

namespace kestrin::gdi::clip {

// [first, last) of the rows of [top, bottom) that lie on the canvas: drawing loops run over
// these only, so far-off coordinates cost nothing.
struct Rows {
    int first;
    int last;
};
inline Rows OnCanvas(const Canvas& canvas, long long top, long long bottom) {
    const long long first = std::max<long long>(top, 0);
    const long long last = std::min<long long>(bottom, canvas.Height());
    return first < last ? Rows{static_cast<int>(first), static_cast<int>(last)} : Rows{0, 0};
}

// Calls fn(x0, x1) for each part of [left, right) on row y that lies on the canvas and inside
// the clip region (when there is one).
template <class Fn>
void ForSpans(const Canvas& canvas, const std::optional<Region>& clipRegion, long long y, long long left,
              long long right, Fn&& fn) {
    if (y < 0 || y >= canvas.Height()) return;
    const int x0 = static_cast<int>(std::max<long long>(left, 0));
    const int x1 = static_cast<int>(std::min<long long>(right, canvas.Width()));
    if (x0 >= x1) return;
    if (!clipRegion) {
        fn(x0, x1);
        return;
    }
    for (const auto& span : clipRegion->RowSpans(static_cast<int>(y))) {
        const int a = std::max(x0, span.left);
        const int b = std::min(x1, span.right);
        if (a < b) fn(a, b);
    }
}

} // namespace kestrin::gdi::clip
