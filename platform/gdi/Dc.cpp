/*
 * Implements the device context's state and its pixel, line and rectangle drawing on the Canvas
 * that mCanvas points to. Setters swap in the new value and return the old one, so a caller
 * restores state by setting it back. Pen and brush drawing goes through Rop2Pixel, which applies
 * the clip and the ROP2 mode. FillRect and PatBlt instead walk clip::ForSpans rows and write
 * directly. Rectangle and RoundRect build a Region and visit it with ForShapePixels, which splits
 * outline from interior.
 */
#include "platform/gdi/Dc.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/gdi/DcClip.h"
#include "platform/gdi/Rop.h"

namespace kestrin::gdi {

namespace {

// i * num / den rounded to the nearest integer, halves going down (toward the smaller
// coordinate); 128-bit so that lines between far-off points do not overflow.
long long RoundHalfDown(long long i, long long num, long long den) {
    // Both branches compute the ceiling of (2*i*num - den) / (2*den), which is i*num/den - 1/2
    // rounded up. i=1, num=1, den=2 gives 0 for 0.5; i=1, num=-1, den=2 gives -1 for -0.5.
    const __int128 twice = static_cast<__int128>(2) * i * num - den;
    const __int128 d = static_cast<__int128>(2) * den;
    return static_cast<long long>(twice >= 0 ? (twice + d - 1) / d : -((-twice) / d));
}

// The steps i in [0, n) at which start + i * step lies in [low, high).
struct Steps {
    long long first;
    long long last;
};
// For a step of -1, start - i lies in [low, high) exactly when i is in [start - high + 1, start -
// low + 1). For example, start=-10, step=1, n=100, low=-1, high=11 gives steps 9 to 20, which are
// positions -1 to 10. last is raised to first when the line misses the range, giving an empty
// walk.
Steps StepsWithin(long long start, int step, long long n, long long low, long long high) {
    long long first = 0;
    long long last = n;
    if (step > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        first = std::max(first, start - high + 1);
        last = std::min(last, start - low + 1);
    }
    return {first, std::max(first, last)};
}

// Lets RoundRect widen right and bottom by one without overflowing at INT_MAX.
int SaturatedIncrement(int v) {
    return v == INT_MAX ? v : v + 1;
}

struct EdgeColours {
    int lightIndex;
    int darkIndex;
};

// Top-left and bottom-right colours of one edge band, by its BDR_* bit.
EdgeColours EdgeBandColours(unsigned band) {
    // Any value other than the first three bits is treated as BDR_SUNKENINNER; DrawEdge passes
    // only the four single bits.
    switch (band) {
    case BDR_RAISEDOUTER:
        return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    case BDR_SUNKENOUTER:
        return {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    case BDR_RAISEDINNER:
        return {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    default:
        return {COLOR_3DDKSHADOW, COLOR_3DLIGHT}; // BDR_SUNKENINNER
    }
}

// The one-pixel ring just inside rect, each pixel once, as far as it lies on a w x h canvas.
template <class Fn>
void ForRingPixels(const RECT& r, int w, int h, Fn&& fn) {
    // The rows cover the full width, and the columns skip the top and bottom rows. A {0,0,3,3}
    // rect visits 8 pixels, each exactly once, which DrawFocusRect needs because a second XOR
    // would undo the first.
    if (IsRectEmpty(r)) return;
    const int x0 = std::max(r.left, 0);
    const int x1 = std::min(r.right, w);
    const auto row = [&](int y) {
        if (y >= 0 && y < h)
            for (int x = x0; x < x1; ++x)
                fn(x, y);
    };
    const auto column = [&](int x) {
        if (x >= 0 && x < w)
            for (int y = std::max(r.top + 1, 0); y < std::min(r.bottom - 1, h); ++y)
                fn(x, y);
    };
    row(r.top);
    if (r.bottom - 1 > r.top) row(r.bottom - 1);
    column(r.left);
    if (r.right - 1 > r.left) column(r.right - 1);
}

} // namespace

Dc::Dc(Canvas& canvas) : mCanvas(&canvas) {}

// mOwnBitmap is declared before mCanvas, so it is built first and mCanvas can point into it.
Dc::Dc() : mOwnBitmap(std::make_unique<Canvas>(1, 1)), mCanvas(mOwnBitmap.get()) {}

// The owned Canvas lives on the heap, so a moved Dc's mCanvas still points at valid storage.
Dc::Dc(Dc&&) noexcept = default;
Dc& Dc::operator=(Dc&&) noexcept = default;
Dc::~Dc() = default;

// ---- State ----

Pen Dc::SelectObject(const Pen& pen) {
    return std::exchange(mPen, pen);
}
Brush Dc::SelectObject(const Brush& brush) {
    return std::exchange(mBrush, brush);
}
Font Dc::SelectObject(const Font& font) {
    return std::exchange(mFont, font);
}

// A Dc built on a caller's canvas has no own bitmap, so one is created on the first nullptr
// selection.
Canvas* Dc::SelectObject(Canvas* bitmap) {
    if (!bitmap) {
        if (!mOwnBitmap) mOwnBitmap = std::make_unique<Canvas>(1, 1);
        bitmap = mOwnBitmap.get();
    }
    return std::exchange(mCanvas, bitmap);
}

COLORREF Dc::SetTextColor(COLORREF color) {
    return std::exchange(mTextColor, color);
}
COLORREF Dc::SetBkColor(COLORREF color) {
    return std::exchange(mBkColor, color);
}
int Dc::SetBkMode(int mode) {
    return std::exchange(mBkMode, mode);
}

int Dc::SetROP2(int mode) {
    // An out-of-range mode leaves the current mode in place and returns 0, which no valid mode
    // equals.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(mRop2, mode);
}

bool Dc::SelectClipRgn(const Region* region) {
    if (!region) {
        mClip.reset();
        return true;
    }
    // An empty clip stays selected, so all later drawing is clipped away.
    mClip = *region;
    return !mClip->Empty();
}

bool Dc::IntersectClipRect(int left, int top, int right, int bottom) {
    const Region rect = Region::CreateRectRgn(left, top, right, bottom);
    if (!mClip) {
        // The clip is not cut to the surface here; Visible and the span walkers check canvas
        // bounds separately.
        mClip = rect;
    } else {
        Region combined;
        combined.CombineRgn(*mClip, rect, RGN_AND);
        mClip = std::move(combined);
    }
    return !mClip->Empty();
}

RECT Dc::GetClipBox() const {
    const RECT surface{0, 0, mCanvas->Width(), mCanvas->Height()};
    return mClip ? IntersectRect(surface, mClip->GetRgnBox()) : surface;
}

bool Dc::Visible(int x, int y) const {
    return mCanvas->Contains(x, y) && (!mClip || mClip->PtInRegion(x, y));
}

void Dc::Rop2Pixel(int x, int y, COLORREF color) {
    if (!Visible(x, y)) return;
    std::uint32_t& d = mCanvas->Row(y)[x];
    d = rop::Binary(mRop2, Canvas::ToNative(color), d);
}

// ---- Pixels and lines ----

COLORREF Dc::SetPixel(int x, int y, COLORREF color) {
    if (!Visible(x, y)) return CLR_INVALID;
    mCanvas->SetPixel(x, y, color);
    // The high byte is cleared from the returned value.
    return color & 0xFFFFFF;
}

COLORREF Dc::GetPixel(int x, int y) const {
    return Visible(x, y) ? mCanvas->GetPixel(x, y) : CLR_INVALID;
}

bool Dc::MoveTo(int x, int y, POINT* previous) {
    if (previous) *previous = mPosition;
    mPosition = {x, y};
    return true;
}

// A width of 0 or less draws as 1. An even width sits off centre: w=4 at (10,10) covers 8 to 11 on
// each axis.
void Dc::PenPixel(int x, int y) {
    const int w = std::max(mPen.Width, 1);
    if (w == 1) {
        Rop2Pixel(x, y, mPen.Color);
        return;
    }
    // A wide pen stamps a w x w square centred on the line.
    for (int dy = 0; dy < w; ++dy)
        for (int dx = 0; dx < w; ++dx)
            Rop2Pixel(x + dx - w / 2, y + dy - w / 2, mPen.Color);
}

bool Dc::LineTo(int x, int y) {
    // The position moves even when a null pen draws nothing. Because steps stop before i=n, the
    // end point is never painted, and a zero-length line paints nothing.
    const POINT from = std::exchange(mPosition, POINT{x, y});
    if (mPen.Style == PS_NULL) return true;
    const long long dx = static_cast<long long>(x) - from.x;
    const long long dy = static_cast<long long>(y) - from.y;
    // Ties such as 45-degree lines count as x-major.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int step = (xMajor ? dx : dy) < 0 ? -1 : 1;
    // Only the steps that can reach the surface are walked; a wide pen reaches a little further.
    const int margin = std::max(mPen.Width, 1);
    const long long majorStart = xMajor ? from.x : from.y;
    const long long majorSize = xMajor ? mCanvas->Width() : mCanvas->Height();
    // With a width of 100 and margin 1, only steps whose major coordinate lies in [-1, 101) are
    // walked, however far the end points lie.
    const Steps steps = StepsWithin(majorStart, step, n, -margin, majorSize + margin);
    for (long long i = steps.first; i < steps.last; ++i) {
        const long long major = majorStart + i * step;
        // From (0,0) to (4,1), n is 4: at i=2 the minor offset 0.5 rounds down to 0, and at i=3
        // the offset 0.75 gives 1.
        const long long minor = (xMajor ? from.y : from.x) + RoundHalfDown(i, xMajor ? dy : dx, n);
        const long long minorSize = xMajor ? mCanvas->Height() : mCanvas->Width();
        // continue rather than break, since a later step can come back into range.
        if (minor < -margin || minor >= minorSize + margin) continue;
        if (xMajor)
            PenPixel(static_cast<int>(major), static_cast<int>(minor));
        else
            PenPixel(static_cast<int>(minor), static_cast<int>(major));
    }
    return true;
}

// ---- Rectangles ----

bool Dc::FillRect(const RECT& rect, const Brush& brush) {
    if (brush.Style == BS_NULL) return true;
    const std::uint32_t native = Canvas::ToNative(brush.Color);
    // Rows are cut to the canvas, and each row's x range is cut to the canvas and clip, so the
    // fill writes straight into memory without per-pixel checks.
    const clip::Rows rows = clip::OnCanvas(*mCanvas, rect.top, rect.bottom);
    for (int y = rows.first; y < rows.last; ++y)
        clip::ForSpans(*mCanvas, mClip, y, rect.left, rect.right, [&](int x0, int x1) {
            std::fill(mCanvas->Row(y) + x0, mCanvas->Row(y) + x1, native);
        });
    return true;
}

bool Dc::FrameRect(const RECT& rect, const Brush& brush) {
    if (brush.Style == BS_NULL || IsRectEmpty(rect)) return true;
    const auto line = [&](int l, int t, int r, int b) { FillRect(RECT{l, t, r, b}, brush); };
    // The side strips leave out the top and bottom rows; a one-pixel-high rect gets only its top
    // and bottom strips, which coincide.
    line(rect.left, rect.top, rect.right, rect.top + 1);
    line(rect.left, rect.bottom - 1, rect.right, rect.bottom);
    line(rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1);
    line(rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1);
    return true;
}

bool Dc::FillRgn(const Region& region, const Brush& brush) {
    if (brush.Style == BS_NULL) return true;
    // Each rectangle of the region is filled through FillRect, so the Dc clip still applies.
    for (const RECT& r : region.Rects())
        FillRect(r, brush);
    return true;
}

bool Dc::Rectangle(int left, int top, int right, int bottom) {
    return RoundRect(left, top, right, bottom, 0, 0);
}

template <class Fn>
void Dc::ForShapePixels(const Region& shape, Fn&& fn) {
    // Rows and spans are cut to the surface widened by the pen width, so wide stamps just outside
    // can still reach it.
    const int margin = std::max(mPen.Width, 1);
    const RECT box = shape.GetRgnBox();
    const long long top = std::max<long long>(box.top, -margin);
    const long long bottom =
        std::min<long long>(box.bottom, static_cast<long long>(mCanvas->Height()) + margin);
    for (long long y = top; y < bottom; ++y) {
        const int row = static_cast<int>(y);
        for (const auto& span : shape.RowSpans(row)) {
            const int x0 = static_cast<int>(std::max<long long>(span.left, -margin));
            const int x1 = static_cast<int>(
                std::min<long long>(span.right, static_cast<long long>(mCanvas->Width()) + margin));
            for (int x = x0; x < x1; ++x) {
                // A pixel with a side neighbour outside the shape is on its outline.
                const bool border = x == span.left || x == span.right - 1 || !shape.PtInRegion(x, row - 1) ||
                                    !shape.PtInRegion(x, row + 1);
                fn(x, row, border);
            }
        }
    }
}

bool Dc::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Swapped corners are normalised first, so either corner order draws the same shape.
    if (mPen.Style == PS_NULL) {
        // Without an outline GDI fills one pixel less on the right and bottom.
        if (mBrush.Style == BS_NULL) return true;
        const Region inner =
            Region::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight);
        ForShapePixels(inner, [&](int x, int y, bool) { Rop2Pixel(x, y, mBrush.Color); });
        return true;
    }
    // With a pen, right and bottom are one larger than in the null-pen shape. Outline pixels take
    // the pen (wide pens stamp squares), and the interior takes the brush, both through the
    // drawing mode.
    const Region shape = Region::CreateRoundRectRgn(left, top, SaturatedIncrement(right),
                                                    SaturatedIncrement(bottom), ellipseWidth, ellipseHeight);
    ForShapePixels(shape, [&](int x, int y, bool border) {
        if (border)
            PenPixel(x, y);
        else if (mBrush.Style != BS_NULL)
            Rop2Pixel(x, y, mBrush.Color);
    });
    return true;
}

bool Dc::DrawEdge(RECT& rect, unsigned edge, unsigned flags) {
    // At most one outer band and one inner band, with raised winning when both bits of a pair are
    // set. With an inner edge alone, the single band is drawn on the outer ring.
    std::vector<unsigned> bands;
    if (edge & BDR_RAISEDOUTER)
        bands.push_back(BDR_RAISEDOUTER);
    else if (edge & BDR_SUNKENOUTER)
        bands.push_back(BDR_SUNKENOUTER);
    if (edge & BDR_RAISEDINNER)
        bands.push_back(BDR_RAISEDINNER);
    else if (edge & BDR_SUNKENINNER)
        bands.push_back(BDR_SUNKENINNER);

    RECT ring = rect;
    for (unsigned band : bands) {
        // A ring emptied by earlier bands stops further drawing.
        if (IsRectEmpty(ring)) break;
        const EdgeColours c = EdgeBandColours(band);
        const Brush light = GetSysColorBrush(c.lightIndex);
        const Brush dark = GetSysColorBrush(c.darkIndex);
        if (flags & BF_TOP) FillRect({ring.left, ring.top, ring.right, ring.top + 1}, light);
        if (flags & BF_LEFT) FillRect({ring.left, ring.top, ring.left + 1, ring.bottom}, light);
        if (flags & BF_BOTTOM) FillRect({ring.left, ring.bottom - 1, ring.right, ring.bottom}, dark);
        if (flags & BF_RIGHT) FillRect({ring.right - 1, ring.top, ring.right, ring.bottom}, dark);
        // The ring shrinks only on the sides named in flags. For EDGE_SUNKEN with BF_RECT on
        // {0,0,10,10}, the bands go on rings {0,0,10,10} and {1,1,9,9}, leaving {2,2,8,8} for
        // BF_MIDDLE and BF_ADJUST.
        ring = {ring.left + ((flags & BF_LEFT) ? 1 : 0), ring.top + ((flags & BF_TOP) ? 1 : 0),
                ring.right - ((flags & BF_RIGHT) ? 1 : 0), ring.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
    }
    if (flags & BF_MIDDLE) FillRect(ring, GetSysColorBrush(COLOR_BTNFACE));
    if (flags & BF_ADJUST) rect = ring;
    return true;
}

bool Dc::DrawFocusRect(const RECT& rect) {
    ForRingPixels(rect, mCanvas->Width(), mCanvas->Height(), [&](int x, int y) {
        // XOR with kColourBits flips the colour channels, and kOpaque keeps the alpha byte set.
        if (((x + y) & 1) != 0 || !Visible(x, y)) return;
        std::uint32_t& d = mCanvas->Row(y)[x];
        d = (d ^ rop::kColourBits) | rop::kOpaque;
    });
    return true;
}

bool Dc::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
    // Widened to long long so x + width cannot overflow. A negative width flips: x=10, width=-4
    // covers [6, 10).
    long long left = x;
    long long top = y;
    long long right = left + width;
    long long bottom = top + height;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // Only pattern-using operations skip a null brush; DSTINVERT, BLACKNESS and WHITENESS still
    // apply.
    if (rop::UsesPattern(rop) && mBrush.Style == BS_NULL) return true;
    const std::uint32_t pattern = Canvas::ToNative(mBrush.Color);
    const clip::Rows rows = clip::OnCanvas(*mCanvas, top, bottom);
    for (int row = rows.first; row < rows.last; ++row)
        clip::ForSpans(*mCanvas, mClip, row, left, right, [&](int x0, int x1) {
            std::uint32_t* p = mCanvas->Row(row);
            for (int i = x0; i < x1; ++i)
                p[i] = rop::Ternary(rop, pattern, 0, p[i]);
        });
    return true;
}

} // namespace kestrin::gdi
