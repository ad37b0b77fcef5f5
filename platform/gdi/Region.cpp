/*
 * Builds pixel regions as row bands of sorted spans and combines them. Rectangles give one band,
 * and rounded rectangles give one band per corner row, taken from CornerCuts, plus a middle band.
 * CombineRgn cuts both inputs at every band edge, so each slab between two edges has fixed rows in
 * both, and merges those rows span by span through CombineRow, Inside and Apply. Builders and
 * combiners finish with Normalize, whose sorted, merged form BandAt's binary search, GetRgnBox and
 * IsRectangle rely on.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kestrin::gdi {

namespace {

// RowSpans returns this for rows outside the region, so the reference it hands out stays valid.
const std::vector<Region::Span> kNoSpans;

// Pixels cut from each end of the corner rows of an a x b rounded rectangle, outer row first
// (the rule in Region.h). Only the rows of one corner are returned: (b + 1) / 2 of them.
std::vector<int> CornerCuts(int a, int b) {
    // Pixel centres of the corner box sit at 0 to a - 1, which puts the ellipse's centre and
    // radius at (a - 1) / 2; for a = b = 3 both radii are 1.
    const double rx = (a - 1) / 2.0;
    const double ry = (b - 1) / 2.0;
    constexpr double kSlack = 0.5 + 1e-9;
    auto halfWidth = [](double radius, double across, double acrossRadius) {
        const double t = across / acrossRadius;
        return radius * std::sqrt(std::max(0.0, 1.0 - t * t));
    };
    std::vector<int> cuts((b + 1) / 2, 0);
    for (int j = 0; j < static_cast<int>(cuts.size()); ++j) {
        const double dy = ry - j;
        // For a = b = 3, row 0 has dy = 1: pixel 0 has dx = 1 against a half-width of 0 and fails
        // both tests, while pixel 1 has dx = 0 and is kept, so cuts[0] = 1. Row 1 has dy = 0 and
        // keeps pixel 0, so cuts[1] = 0. The extra 1e-9 keeps a centre exactly half a pixel out.
        const auto kept = [&](int i) {
            const double dx = rx - i;
            return dx <= halfWidth(rx, dy, ry) + kSlack || dy <= halfWidth(ry, dx, rx) + kSlack;
        };
        // Pixels further in are kept once one is: find the first kept one.
        int lo = 0;
        // The last candidate has dx of at most 0.5 and is always kept, so each cut stays below (a
        // + 1) / 2 and every row keeps pixels.
        int hi = (a + 1) / 2;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (kept(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        cuts[j] = lo;
    }
    return cuts;
}

// Spans are sorted, so the scan stops at the first span that starts past x.
bool Inside(const std::vector<Region::Span>& spans, int x) {
    for (const auto& s : spans) {
        if (x < s.left) return false;
        if (x < s.right) return true;
    }
    return false;
}

bool Apply(int op, bool a, bool b) {
    switch (op) {
    case RGN_AND:
        return a && b;
    case RGN_OR:
        return a || b;
    case RGN_XOR:
        return a != b;
    case RGN_DIFF:
        return a && !b;
    default:
        return a;
    }
}

// Membership in a and b cannot change between two consecutive edges, so each interval is tested at
// its left edge, and kept intervals that touch are joined. For a = [0, 4), b = [2, 6) and RGN_XOR,
// the edges 0, 2, 4, 6 give [0, 2) and [4, 6).
std::vector<Region::Span> CombineRow(const std::vector<Region::Span>& a, const std::vector<Region::Span>& b,
                                     int op) {
    std::vector<int> edges;
    for (const auto& s : a)
        edges.insert(edges.end(), {s.left, s.right});
    for (const auto& s : b)
        edges.insert(edges.end(), {s.left, s.right});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Region::Span> out;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int x = edges[i];
        if (!Apply(op, Inside(a, x), Inside(b, x))) continue;
        if (!out.empty() && out.back().right == x)
            out.back().right = edges[i + 1];
        else
            out.push_back({x, edges[i + 1]});
    }
    return out;
}

} // namespace

Region Region::CreateRectRgn(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    Region r;
    if (left == right || top == bottom) return r;
    r.mBands.push_back({top, bottom, {Span{left, right}}});
    return r;
}

Region Region::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                                  int ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // The right and bottom edges lie one pixel further in than a rectangle's.
    --right;
    --bottom;
    // The sizes are taken in long long so that the subtraction cannot overflow.
    const long long width = static_cast<long long>(right) - left;
    const long long height = static_cast<long long>(bottom) - top;
    if (width <= 0 || height <= 0) return Region();
    // The ellipse is clamped to the box, and a negative size counts by its magnitude.
    const int a = static_cast<int>(std::min<long long>(std::llabs(ellipseWidth), width));
    const int b = static_cast<int>(std::min<long long>(std::llabs(ellipseHeight), height));
    if (a < 2 || b < 2) return CreateRectRgn(left, top, right, bottom);

    const std::vector<int> cuts = CornerCuts(a, b);
    const int cornerRows = static_cast<int>(cuts.size());
    Region r;
    for (int j = 0; j < cornerRows; ++j)
        r.mBands.push_back({top + j, top + j + 1, {Span{left + cuts[j], right - cuts[j]}}});
    if (bottom - cornerRows > top + cornerRows)
        r.mBands.push_back({top + cornerRows, bottom - cornerRows, {Span{left, right}}});
    // The bottom rows mirror the top ones. On a box too short for both sets, rows already covered
    // from the top are skipped: a height of 3 with b = 3 gives rows cut by 1, 0 and 1.
    for (int j = cornerRows - 1; j >= 0; --j) {
        const int y = bottom - 1 - j;
        if (y >= top + cornerRows) r.mBands.push_back({y, y + 1, {Span{left + cuts[j], right - cuts[j]}}});
    }
    // Joins equal neighbours, such as uncut corner rows and the middle band.
    r.Normalize();
    return r;
}

const Region::Band* Region::BandAt(int y) const {
    // Finds the first band whose top exceeds y. The band before it is the last one with top at
    // most y, and it holds y only when y is above its bottom, so rows in gaps give nullptr.
    auto it =
        std::upper_bound(mBands.begin(), mBands.end(), y, [](int v, const Band& b) { return v < b.top; });
    if (it == mBands.begin()) return nullptr;
    --it;
    return y < it->bottom ? &*it : nullptr;
}

bool Region::PtInRegion(int x, int y) const {
    return Inside(RowSpans(y), x);
}

const std::vector<Region::Span>& Region::RowSpans(int y) const {
    const Band* band = BandAt(y);
    return band ? band->spans : kNoSpans;
}

RECT Region::GetRgnBox() const {
    if (Empty()) return {};
    // Bands are sorted and their spans sorted and non-empty, so the first and last bands and spans
    // give the extent.
    RECT box{INT_MAX, mBands.front().top, INT_MIN, mBands.back().bottom};
    for (const Band& band : mBands) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

void Region::OffsetRgn(int dx, int dy) {
    for (Band& band : mBands) {
        band.top += dy;
        band.bottom += dy;
        for (auto& s : band.spans)
            s = {s.left + dx, s.right + dx};
    }
}

void Region::CombineRgn(const Region& a, const Region& b, int op) {
    if (op == RGN_COPY) {
        *this = a;
        return;
    }
    // Both regions are cut at every band top and bottom, so within a slab neither changes rows,
    // and the slab's top row stands for all of it.
    std::vector<int> edges;
    for (const Region* r : {&a, &b})
        for (const Band& band : r->mBands)
            edges.insert(edges.end(), {band.top, band.bottom});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // The result is built apart and moved in last, so a or b may be this region.
    Region result;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
        result.mBands.push_back(
            {edges[i], edges[i + 1], CombineRow(a.RowSpans(edges[i]), b.RowSpans(edges[i]), op)});
    result.Normalize();
    *this = std::move(result);
}

bool Region::IsRectangle() const {
    // This relies on Normalize joining equal touching bands, so a rectangle is never left split
    // into two.
    return mBands.size() == 1 && mBands.front().spans.size() == 1;
}

std::vector<RECT> Region::Rects() const {
    std::vector<RECT> rects;
    for (const Band& band : mBands)
        for (const auto& s : band.spans)
            rects.push_back({s.left, band.top, s.right, band.bottom});
    return rects;
}

// Expects bands sorted by top and disjoint. Empty bands are dropped, and a band is joined to the
// previous kept one when it starts at that band's bottom with equal spans.
void Region::Normalize() {
    std::vector<Band> bands;
    for (Band& band : mBands) {
        if (band.spans.empty() || band.top >= band.bottom) continue;
        if (!bands.empty() && bands.back().bottom == band.top && bands.back().spans == band.spans)
            bands.back().bottom = band.bottom;
        else
            bands.push_back(std::move(band));
    }
    mBands = std::move(bands);
}

} // namespace kestrin::gdi
