#include "platform/gdi/Region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kestrin::gdi {

namespace {

const std::vector<Region::Span> kNoSpans;

// Pixels cut from each end of the corner rows of an a x b rounded rectangle, outer row first
// (the rule in Region.h). Only the rows of one corner are returned: (b + 1) / 2 of them.
std::vector<int> CornerCuts(int a, int b) {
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
        int cut = 0;
        for (int i = 0; i < (a + 1) / 2; ++i) {
            const double dx = rx - i;
            const bool keptInRow = dx <= halfWidth(rx, dy, ry) + kSlack;
            const bool keptInColumn = dy <= halfWidth(ry, dx, rx) + kSlack;
            if (keptInRow || keptInColumn) break;
            ++cut;
        }
        cuts[j] = cut;
    }
    return cuts;
}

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
    r.mTop = top;
    r.mRows.assign(static_cast<std::size_t>(bottom - top), {Span{left, right}});
    return r;
}

Region Region::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                                  int ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    --right;
    --bottom;
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) return Region();
    const int a = std::min(std::abs(ellipseWidth), width);
    const int b = std::min(std::abs(ellipseHeight), height);
    Region r = CreateRectRgn(left, top, right, bottom);
    if (a < 2 || b < 2) return r;
    const std::vector<int> cuts = CornerCuts(a, b);
    for (int j = 0; j < static_cast<int>(cuts.size()); ++j) {
        const Span span{left + cuts[j], right - cuts[j]};
        r.mRows[j] = {span};
        r.mRows[height - 1 - j] = {span};
    }
    return r;
}

bool Region::PtInRegion(int x, int y) const {
    return Inside(RowSpans(y), x);
}

const std::vector<Region::Span>& Region::RowSpans(int y) const {
    if (y < mTop || y >= mTop + static_cast<int>(mRows.size())) return kNoSpans;
    return mRows[static_cast<std::size_t>(y - mTop)];
}

RECT Region::GetRgnBox() const {
    if (Empty()) return {};
    RECT box{mRows.front().front().left, mTop, mRows.front().front().right,
             mTop + static_cast<int>(mRows.size())};
    for (const auto& row : mRows) {
        if (row.empty()) continue;
        box.left = std::min(box.left, row.front().left);
        box.right = std::max(box.right, row.back().right);
    }
    return box;
}

void Region::OffsetRgn(int dx, int dy) {
    if (Empty()) return;
    mTop += dy;
    for (auto& row : mRows)
        for (auto& s : row)
            s = {s.left + dx, s.right + dx};
}

void Region::CombineRgn(const Region& a, const Region& b, int op) {
    if (op == RGN_COPY) {
        *this = a;
        return;
    }
    const RECT boxA = a.GetRgnBox();
    const RECT boxB = b.GetRgnBox();
    int top = a.Empty() ? boxB.top : (b.Empty() ? boxA.top : std::min(boxA.top, boxB.top));
    int bottom = a.Empty() ? boxB.bottom : (b.Empty() ? boxA.bottom : std::max(boxA.bottom, boxB.bottom));
    Region result;
    result.mTop = top;
    for (int y = top; y < bottom; ++y)
        result.mRows.push_back(CombineRow(a.RowSpans(y), b.RowSpans(y), op));
    result.Trim();
    *this = std::move(result);
}

bool Region::IsRectangle() const {
    if (Empty()) return false;
    const auto& first = mRows.front();
    if (first.size() != 1) return false;
    return std::all_of(mRows.begin(), mRows.end(), [&](const auto& row) { return row == first; });
}

std::vector<RECT> Region::Rects() const {
    std::vector<RECT> rects;
    std::size_t i = 0;
    while (i < mRows.size()) {
        std::size_t end = i + 1;
        while (end < mRows.size() && mRows[end] == mRows[i])
            ++end;
        for (const auto& s : mRows[i])
            rects.push_back({s.left, mTop + static_cast<int>(i), s.right, mTop + static_cast<int>(end)});
        i = end;
    }
    return rects;
}

void Region::Trim() {
    std::size_t first = 0;
    while (first < mRows.size() && mRows[first].empty())
        ++first;
    std::size_t last = mRows.size();
    while (last > first && mRows[last - 1].empty())
        --last;
    if (first == last) {
        mRows.clear();
        mTop = 0;
        return;
    }
    mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(last), mRows.end());
    mRows.erase(mRows.begin(), mRows.begin() + static_cast<std::ptrdiff_t>(first));
    mTop += static_cast<int>(first);
}

} // namespace kestrin::gdi
