#pragma once

#include <algorithm>
#include <optional>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Region.h"

namespace kestrin::gdi::clip {

// Calls fn(x0, x1) for each part of [left, right) on row y that lies on the canvas and inside
// the clip region (when there is one).
template <class Fn>
void ForSpans(const Canvas& canvas, const std::optional<Region>& clipRegion, int y, int left, int right,
              Fn&& fn) {
    if (y < 0 || y >= canvas.Height()) return;
    left = std::max(left, 0);
    right = std::min(right, canvas.Width());
    if (left >= right) return;
    if (!clipRegion) {
        fn(left, right);
        return;
    }
    for (const auto& span : clipRegion->RowSpans(y)) {
        const int x0 = std::max(left, span.left);
        const int x1 = std::min(right, span.right);
        if (x0 < x1) fn(x0, x1);
    }
}

} // namespace kestrin::gdi::clip
