#pragma once

#include <vector>

#include "platform/gdi/Rect.h"

namespace kestrin::gdi {

// CombineRgn modes.
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// A set of pixels kept as bands of rows that share the same sorted, disjoint spans. Used as a Dc's clip and
// as a window's shape (the host turns Rects() into its window mask).
//
// Rounded rectangles follow GDI's region quirk: CreateRoundRectRgn(l, t, r, b, a, b) covers
// [l, r - 1) x [t, b - 1), so a caller asking for a w x h shape passes (0, 0, w + 1, h + 1).
// Corner rule (the same one RoundRect draws its outline with): at each corner lies the
// a x b ellipse through the centres of the corner box's outermost pixels; a pixel of the box is
// cut when, along its row and along its column, its centre lies more than half a pixel outside
// that ellipse. A 3 x 3 or 4 x 4 ellipse cuts the single corner pixel; 18 x 18 cuts 6, 4, 3, 2,
// 1, 1 pixels from the outer row inwards. An ellipse under 2 pixels wide or high gives a
// plain rectangle.
class Region {
  public:
    struct Span {
        int left;
        int right; // exclusive
        bool operator==(const Span&) const = default;
    };

    Region() = default; // empty

    static Region CreateRectRgn(int left, int top, int right, int bottom);
    static Region CreateRectRgnIndirect(const RECT& r) {
        return CreateRectRgn(r.left, r.top, r.right, r.bottom);
    }
    static Region CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                                     int ellipseHeight);

    bool Empty() const { return mBands.empty(); }
    bool PtInRegion(int x, int y) const;
    // The bounding box; (0, 0, 0, 0) when empty.
    RECT GetRgnBox() const;
    void OffsetRgn(int dx, int dy);
    // Sets this region to a (op) b, like CombineRgn(this, a, b, op).
    void CombineRgn(const Region& a, const Region& b, int op);
    // True when every pixel of the bounding box is in the region.
    bool IsRectangle() const;

    // The spans of row y (absolute), empty outside the region.
    const std::vector<Span>& RowSpans(int y) const;
    // One rectangle per span of each band (rows of equal spans merged), top to bottom.
    std::vector<RECT> Rects() const;

    bool operator==(const Region&) const = default;

  private:
    struct Band {
        int top;
        int bottom; // exclusive
        std::vector<Span> spans;
        bool operator==(const Band&) const = default;
    };
    // Sorted by top, disjoint, none empty, no two touching bands with equal spans.
    std::vector<Band> mBands;

    const Band* BandAt(int y) const;
    void Normalize();
};

} // namespace kestrin::gdi
