#include "platform/gdi/Dc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gdi/DcClip.h"
#include "platform/gdi/Rop.h"

namespace kestrin::gdi {

namespace {

// ceil(num / den) for den > 0.
long long CeilDiv(long long num, long long den) {
    return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

// num / den rounded to the nearest integer, halves going down (toward the smaller coordinate).
int RoundHalfDown(long long num, long long den) {
    return static_cast<int>(CeilDiv(2 * num - den, 2 * den));
}

struct EdgeColours {
    int lightIndex;
    int darkIndex;
};

// Top-left and bottom-right colours of one edge band, by its BDR_* bit.
EdgeColours EdgeBandColours(unsigned band) {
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

// The one-pixel ring just inside rect, each pixel once, top row, bottom row, then the sides.
template <class Fn>
void ForRingPixels(const RECT& r, Fn&& fn) {
    if (IsRectEmpty(r)) return;
    for (int x = r.left; x < r.right; ++x)
        fn(x, r.top);
    if (r.bottom - 1 > r.top)
        for (int x = r.left; x < r.right; ++x)
            fn(x, r.bottom - 1);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        fn(r.left, y);
        if (r.right - 1 > r.left) fn(r.right - 1, y);
    }
}

} // namespace

Dc::Dc(Canvas& canvas) : mCanvas(&canvas) {}

Dc::Dc() : mOwnBitmap(std::make_unique<Canvas>(1, 1)), mCanvas(mOwnBitmap.get()) {}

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
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(mRop2, mode);
}

bool Dc::SelectClipRgn(const Region* region) {
    if (!region) {
        mClip.reset();
        return true;
    }
    mClip = *region;
    return !mClip->Empty();
}

bool Dc::IntersectClipRect(int left, int top, int right, int bottom) {
    const Region rect = Region::CreateRectRgn(left, top, right, bottom);
    if (!mClip) {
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
    const POINT from = std::exchange(mPosition, POINT{x, y});
    if (mPen.Style == PS_NULL) return true;
    const long long dx = x - from.x;
    const long long dy = y - from.y;
    if (std::llabs(dx) >= std::llabs(dy)) {
        const long long n = std::llabs(dx);
        const int step = dx < 0 ? -1 : 1;
        for (long long i = 0; i < n; ++i)
            PenPixel(from.x + static_cast<int>(i) * step, from.y + RoundHalfDown(i * dy, n));
    } else {
        const long long n = std::llabs(dy);
        const int step = dy < 0 ? -1 : 1;
        for (long long i = 0; i < n; ++i)
            PenPixel(from.x + RoundHalfDown(i * dx, n), from.y + static_cast<int>(i) * step);
    }
    return true;
}

// ---- Rectangles ----

bool Dc::FillRect(const RECT& rect, const Brush& brush) {
    if (brush.Style == BS_NULL) return true;
    const std::uint32_t native = Canvas::ToNative(brush.Color);
    for (int y = rect.top; y < rect.bottom; ++y)
        clip::ForSpans(*mCanvas, mClip, y, rect.left, rect.right, [&](int x0, int x1) {
            std::fill(mCanvas->Row(y) + x0, mCanvas->Row(y) + x1, native);
        });
    return true;
}

bool Dc::FrameRect(const RECT& rect, const Brush& brush) {
    if (brush.Style == BS_NULL || IsRectEmpty(rect)) return true;
    const auto line = [&](int l, int t, int r, int b) { FillRect(RECT{l, t, r, b}, brush); };
    line(rect.left, rect.top, rect.right, rect.top + 1);
    line(rect.left, rect.bottom - 1, rect.right, rect.bottom);
    line(rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1);
    line(rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1);
    return true;
}

bool Dc::FillRgn(const Region& region, const Brush& brush) {
    if (brush.Style == BS_NULL) return true;
    for (const RECT& r : region.Rects())
        FillRect(r, brush);
    return true;
}

bool Dc::Rectangle(int left, int top, int right, int bottom) {
    return RoundRect(left, top, right, bottom, 0, 0);
}

bool Dc::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (mPen.Style == PS_NULL) {
        // Without an outline GDI fills one pixel less on the right and bottom.
        const Region inner =
            Region::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight);
        if (mBrush.Style != BS_NULL)
            for (const RECT& r : inner.Rects())
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x)
                        Rop2Pixel(x, y, mBrush.Color);
        return true;
    }
    const Region shape =
        Region::CreateRoundRectRgn(left, top, right + 1, bottom + 1, ellipseWidth, ellipseHeight);
    const RECT box = shape.GetRgnBox();
    for (int y = box.top; y < box.bottom; ++y) {
        for (const auto& span : shape.RowSpans(y)) {
            for (int x = span.left; x < span.right; ++x) {
                const bool border = !shape.PtInRegion(x - 1, y) || !shape.PtInRegion(x + 1, y) ||
                                    !shape.PtInRegion(x, y - 1) || !shape.PtInRegion(x, y + 1);
                if (border)
                    PenPixel(x, y);
                else if (mBrush.Style != BS_NULL)
                    Rop2Pixel(x, y, mBrush.Color);
            }
        }
    }
    return true;
}

bool Dc::DrawEdge(RECT& rect, unsigned edge, unsigned flags) {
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
        if (IsRectEmpty(ring)) break;
        const EdgeColours c = EdgeBandColours(band);
        const Brush light = GetSysColorBrush(c.lightIndex);
        const Brush dark = GetSysColorBrush(c.darkIndex);
        if (flags & BF_TOP) FillRect({ring.left, ring.top, ring.right, ring.top + 1}, light);
        if (flags & BF_LEFT) FillRect({ring.left, ring.top, ring.left + 1, ring.bottom}, light);
        if (flags & BF_BOTTOM) FillRect({ring.left, ring.bottom - 1, ring.right, ring.bottom}, dark);
        if (flags & BF_RIGHT) FillRect({ring.right - 1, ring.top, ring.right, ring.bottom}, dark);
        ring = {ring.left + ((flags & BF_LEFT) ? 1 : 0), ring.top + ((flags & BF_TOP) ? 1 : 0),
                ring.right - ((flags & BF_RIGHT) ? 1 : 0), ring.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
    }
    if (flags & BF_MIDDLE) FillRect(ring, GetSysColorBrush(COLOR_BTNFACE));
    if (flags & BF_ADJUST) rect = ring;
    return true;
}

bool Dc::DrawFocusRect(const RECT& rect) {
    ForRingPixels(rect, [&](int x, int y) {
        if (((x + y) & 1) != 0 || !Visible(x, y)) return;
        std::uint32_t& d = mCanvas->Row(y)[x];
        d = (d ^ rop::kColourBits) | rop::kOpaque;
    });
    return true;
}

bool Dc::PatBlt(int x, int y, int width, int height, std::uint32_t rop) {
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    if (rop::UsesPattern(rop) && mBrush.Style == BS_NULL) return true;
    const std::uint32_t pattern = Canvas::ToNative(mBrush.Color);
    for (int row = y; row < y + height; ++row)
        clip::ForSpans(*mCanvas, mClip, row, x, x + width, [&](int x0, int x1) {
            std::uint32_t* p = mCanvas->Row(row);
            for (int i = x0; i < x1; ++i)
                p[i] = rop::Ternary(rop, pattern, 0, p[i]);
        });
    return true;
}

} // namespace kestrin::gdi
