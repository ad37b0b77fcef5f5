// Gradients, device-independent bitmaps, blits and icons of Dc.

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/DcClip.h"
#include "platform/gdi/Rop.h"

namespace kestrin::gdi {

namespace {

// Only uncompressed 24- or 32-bit DIBs with one plane and a positive width pass; a negative height
// (rows stored top-down) is accepted, a zero height is not.
bool ValidDib(const BITMAPINFOHEADER& h) {
    return (h.biBitCount == 24 || h.biBitCount == 32) && h.biCompression == BI_RGB && h.biWidth > 0 &&
           h.biHeight != 0 && h.biPlanes == 1;
}

// The DIB pixel at column x of a row, as a native pixel.
std::uint32_t DibPixel(const std::uint8_t* row, int x, int bitCount) {
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bitCount / 8);
    // The bytes per pixel are 3 or 4, so x×3 or x×4 reaches the pixel; the DIB bytes run blue,
    // green, red and are packed as 0xFFRRGGBB, opaque, with any fourth byte ignored.
    return 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// Reverse of DibPixel: the low byte goes to blue, then green, then red; in 32-bit rows the fourth
// byte is set to zero rather than taken from the pixel.
void StoreDibPixel(std::uint8_t* row, int x, int bitCount, std::uint32_t native) {
    std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bitCount / 8);
    p[0] = static_cast<std::uint8_t>(native);
    p[1] = static_cast<std::uint8_t>(native >> 8);
    p[2] = static_cast<std::uint8_t>(native >> 16);
    if (bitCount == 32) p[3] = 0;
}

// The 8-bit channel at step i of n between two 16-bit vertex channels.
std::uint32_t GradientChannel(COLOR16 from, COLOR16 to, long long i, long long n) {
    // Linear blend weighted by distance: from=0xFF00, to=0, i=1, n=4 gives 0xFF00×3/4 = 0xBF40,
    // and the shift keeps the high byte 0xBF. GradientFill only calls this when first < last,
    // which needs left < right (or top < bottom), so n is never zero here.
    const long long value = (static_cast<long long>(from) * (n - i) + static_cast<long long>(to) * i) / n;
    return static_cast<std::uint32_t>(value >> 8) & 0xFF;
}

// Alpha is forced opaque; each 16-bit vertex channel is cut to its high byte.
std::uint32_t GradientPixel(const TRIVERTEX& from, const TRIVERTEX& to, long long i, long long n) {
    return 0xFF000000u | (GradientChannel(from.Red, to.Red, i, n) << 16) |
           (GradientChannel(from.Green, to.Green, i, n) << 8) | GradientChannel(from.Blue, to.Blue, i, n);
}

} // namespace

// ---- Gradients ----

bool Dc::GradientFill(const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* mesh,
                      std::uint32_t meshCount, std::uint32_t mode) {
    // Only the two rectangle modes are drawn; any other mode fails before touching the surface.
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return false;
    if (!vertices || !mesh) return false;
    for (std::uint32_t m = 0; m < meshCount; ++m) {
        // An out-of-range vertex index ends the call with false, but rectangles earlier in the
        // mesh are already drawn.
        if (mesh[m].UpperLeft >= vertexCount || mesh[m].LowerRight >= vertexCount) return false;
        TRIVERTEX a = vertices[mesh[m].UpperLeft];
        TRIVERTEX b = vertices[mesh[m].LowerRight];
        // The colour runs from the left (or top) edge to the right (or bottom) one, whichever
        // vertex lies there.
        const bool horizontal = mode == GRADIENT_FILL_RECT_H;
        // After the swap `a` is the left (or top) vertex, so step 0 of the ramp carries its
        // colour.
        if ((horizontal && a.x > b.x) || (!horizontal && a.y > b.y)) std::swap(a, b);
        const long long left = std::min(a.x, b.x);
        const long long top = std::min(a.y, b.y);
        const long long right = std::max(a.x, b.x);
        const long long bottom = std::max(a.y, b.y);
        // n spans the whole rectangle, even the part off the canvas, so each column keeps its
        // place in the blend: column i gets step i − origin of n.
        const long long n = horizontal ? right - left : bottom - top;
        // One colour per column (or row) of the part on the surface.
        const long long first = std::max<long long>(horizontal ? left : top, 0);
        const long long last = std::min<long long>(horizontal ? right : bottom,
                                                   horizontal ? mCanvas->Width() : mCanvas->Height());
        if (first >= last) continue;
        // One pixel per visible column (horizontal) or visible row (vertical), indexed from
        // `first`. Example: left=−10, right=10 on a 5-wide canvas gives first=0, last=5 and steps
        // 10 to 14 of 20.
        std::vector<std::uint32_t> ramp(static_cast<std::size_t>(last - first));
        const long long origin = horizontal ? left : top;
        for (long long i = first; i < last; ++i)
            ramp[static_cast<std::size_t>(i - first)] = GradientPixel(a, b, i - origin, n);
        const clip::Rows rows = clip::OnCanvas(*mCanvas, top, bottom);
        for (int y = rows.first; y < rows.last; ++y) {
            clip::ForSpans(*mCanvas, mClip, y, left, right, [&](int x0, int x1) {
                std::uint32_t* row = mCanvas->Row(y);
                // ForSpans only yields columns inside [max(left,0), min(right,width)), which is
                // [first, last) here, so x0 − first stays inside the ramp; in vertical mode the
                // rows lie in [first, last) too, so y − first does as well.
                if (horizontal)
                    std::copy(ramp.begin() + (x0 - first), ramp.begin() + (x1 - first), row + x0);
                else
                    std::fill(row + x0, row + x1, ramp[static_cast<std::size_t>(y - first)]);
            });
        }
    }
    // True even when meshCount is zero or nothing lands on the canvas.
    return true;
}

// ---- Device-independent bitmaps ----

int Dc::SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc, unsigned startScan,
                          unsigned scanLines, const void* bits, const BITMAPINFOHEADER& header, unsigned) {
    // Null bits, a rejected header or an empty destination box report 0 lines.
    if (!bits || !ValidDib(header) || width <= 0 || height <= 0) return 0;
    const bool bottomUp = header.biHeight > 0;
    const long long dibHeight = bottomUp ? header.biHeight : -static_cast<long long>(header.biHeight);
    const int stride = DibStride(header.biWidth, header.biBitCount);
    const auto* data = static_cast<const std::uint8_t*>(bits);
    const clip::Rows rows = clip::OnCanvas(*mCanvas, yDest, static_cast<long long>(yDest) + height);
    for (int y = rows.first; y < rows.last; ++y) {
        const long long j = static_cast<long long>(y) - yDest;
        // Bottom-up: (xSrc, ySrc) is the lower-left corner, scan lines count from the bottom.
        const long long scan = bottomUp ? static_cast<long long>(ySrc) + (height - 1 - j) : ySrc + j;
        // `bits` holds only scanLines lines starting at startScan; destination rows whose line is
        // outside that band or past the DIB are left as they were.
        if (scan < startScan || scan >= static_cast<long long>(startScan) + scanLines || scan >= dibHeight)
            continue;
        // Line `scan` lies (scan − startScan) strides into the buffer, since the buffer begins at
        // startScan.
        const std::uint8_t* row = data + (scan - startScan) * stride;
        clip::ForSpans(*mCanvas, mClip, y, xDest, static_cast<long long>(xDest) + width, [&](int x0, int x1) {
            std::uint32_t* dst = mCanvas->Row(y);
            for (int x = x0; x < x1; ++x) {
                const long long sx = static_cast<long long>(xSrc) + (x - xDest);
                // Columns outside the DIB's width are left untouched; pixels are written directly,
                // with no raster operation.
                if (sx >= 0 && sx < header.biWidth)
                    dst[x] = DibPixel(row, static_cast<int>(sx), header.biBitCount);
            }
        });
    }
    // Reports scanLines as given, not the number of rows actually drawn.
    return static_cast<int>(scanLines);
}

// Nearest-neighbour stretch of a source rectangle onto the destination box; unlike
// SetDIBitsToDevice the whole DIB is in `bits`, and each pixel is mixed with the brush colour and
// the destination through rop.
int Dc::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFOHEADER& header, unsigned,
                      std::uint32_t rop) {
    if (!bits || !ValidDib(header)) return 0;
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
    const bool bottomUp = header.biHeight > 0;
    const long long dibHeight = bottomUp ? header.biHeight : -static_cast<long long>(header.biHeight);
    const int stride = DibStride(header.biWidth, header.biBitCount);
    const auto* data = static_cast<const std::uint8_t*>(bits);
    const std::uint32_t pattern = Canvas::ToNative(mBrush.Color);
    const clip::Rows rows = clip::OnCanvas(*mCanvas, yDest, static_cast<long long>(yDest) + destHeight);
    for (int y = rows.first; y < rows.last; ++y) {
        const long long j = static_cast<long long>(y) - yDest;
        // Truncating division picks the source row: destHeight=4, srcHeight=2 gives k = 0, 0, 1,
        // 1.
        const long long k = j * srcHeight / destHeight; // row within the source rect
        // A bottom-up DIB's source rectangle has its origin at the lower-left corner.
        const long long rowFromTop =
            bottomUp ? dibHeight - 1 - (static_cast<long long>(ySrc) + srcHeight - 1 - k) : ySrc + k;
        if (rowFromTop < 0 || rowFromTop >= dibHeight) continue;
        // Bottom-up data stores the bottom row first, so row 6 from the top of 10 is memory row 3.
        const long long memoryRow = bottomUp ? dibHeight - 1 - rowFromTop : rowFromTop;
        const std::uint8_t* row = data + memoryRow * stride;
        clip::ForSpans(
            *mCanvas, mClip, y, xDest, static_cast<long long>(xDest) + destWidth, [&](int x0, int x1) {
                std::uint32_t* dst = mCanvas->Row(y);
                for (int x = x0; x < x1; ++x) {
                    // Equal widths skip the multiply and divide; otherwise columns use the same
                    // truncating ratio as rows.
                    const long long sx = xSrc + (srcWidth == destWidth ? x - xDest
                                                                       : static_cast<long long>(x - xDest) *
                                                                             srcWidth / destWidth);
                    if (sx < 0 || sx >= header.biWidth) continue;
                    dst[x] = rop::Ternary(rop, pattern,
                                          DibPixel(row, static_cast<int>(sx), header.biBitCount), dst[x]);
                }
            });
    }
    // Reports srcHeight whatever was drawn.
    return srcHeight;
}

// With null bits only the header is filled in, describing a bottom-up DIB of the bitmap's size,
// and the height is returned; with bits, rows are copied into the caller's buffer.
int Dc::GetDIBits(const Canvas& bitmap, unsigned startScan, unsigned scanLines, void* bits,
                  BITMAPINFOHEADER& header, unsigned) const {
    if (bitmap.Empty()) return 0;
    if (!bits) {
        header.biSize = 40;
        header.biWidth = bitmap.Width();
        header.biHeight = bitmap.Height();
        header.biPlanes = 1;
        // A requested 24-bit depth is kept; any other depth becomes 32.
        if (header.biBitCount != 24 && header.biBitCount != 32) header.biBitCount = 32;
        header.biCompression = BI_RGB;
        header.biSizeImage =
            static_cast<std::uint32_t>(DibStride(bitmap.Width(), header.biBitCount)) * bitmap.Height();
        return bitmap.Height();
    }
    if (!ValidDib(header)) return 0;
    const bool bottomUp = header.biHeight > 0;
    const int stride = DibStride(header.biWidth, header.biBitCount);
    auto* data = static_cast<std::uint8_t*>(bits);
    int copied = 0;
    // Copies at most scanLines lines and stops at the bitmap's last row; `copied` counts the lines
    // written.
    for (unsigned scan = startScan;
         scan < startScan + scanLines && scan < static_cast<unsigned>(bitmap.Height()); ++scan) {
        // Bottom-up: scan 0 is the bitmap's last row.
        const int y = bottomUp ? bitmap.Height() - 1 - static_cast<int>(scan) : static_cast<int>(scan);
        std::uint8_t* row = data + static_cast<std::ptrdiff_t>(scan - startScan) * stride;
        // Zeroing first leaves the row padding, and any columns past the bitmap's width, as zero.
        std::memset(row, 0, static_cast<std::size_t>(stride));
        for (int x = 0; x < std::min(header.biWidth, bitmap.Width()); ++x)
            StoreDibPixel(row, x, header.biBitCount, bitmap.Row(y)[x]);
        ++copied;
    }
    return copied;
}

// ---- Blits ----

bool Dc::StretchFrom(const Canvas& source, int x, int y, int width, int height, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, std::uint32_t rop, const COLORREF* transparent) {
    // Shared by every blit: nearest-neighbour scaling, clipping to canvas and clip region, and rop
    // mixing of brush, source and destination.
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
    // Copying within one surface reads from a snapshot, so overlapping rectangles work.
    const Canvas snapshot = &source == mCanvas ? source : Canvas();
    const Canvas& src = &source == mCanvas ? snapshot : source;
    const std::uint32_t pattern = Canvas::ToNative(mBrush.Color);
    const std::uint32_t skip = transparent ? Canvas::ToNative(*transparent) : 0;
    const clip::Rows rows = clip::OnCanvas(*mCanvas, y, static_cast<long long>(y) + height);
    for (int row = rows.first; row < rows.last; ++row) {
        // Destination row to source row by the truncating ratio, e.g. height=4, srcHeight=2 gives
        // offsets 0, 0, 1, 1.
        const long long sy = ySrc + (static_cast<long long>(row) - y) * srcHeight / height;
        if (sy < 0 || sy >= src.Height()) continue;
        const std::uint32_t* srcRow = src.Row(static_cast<int>(sy));
        clip::ForSpans(*mCanvas, mClip, row, x, static_cast<long long>(x) + width, [&](int x0, int x1) {
            std::uint32_t* dst = mCanvas->Row(row);
            for (int dx = x0; dx < x1; ++dx) {
                const long long offset = static_cast<long long>(dx) - x;
                const long long sx = xSrc + (srcWidth == width ? offset : offset * srcWidth / width);
                if (sx < 0 || sx >= src.Width()) continue;
                const std::uint32_t s = srcRow[sx];
                // Only the colour bits are compared, so a source pixel that matches the key in
                // colour is skipped and the destination pixel stays.
                if (transparent && (s & rop::kColourBits) == (skip & rop::kColourBits)) continue;
                dst[dx] = rop::Ternary(rop, pattern, s, dst[dx]);
            }
        });
    }
    return true;
}

bool Dc::BitBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc,
                std::uint32_t rop) {
    // Raster operations that don't read the source go to PatBlt, so the source surface is not
    // read.
    if (!rop::UsesSource(rop)) return PatBlt(x, y, width, height, rop);
    // BitBlt is a stretch at scale 1.
    return StretchFrom(source.Surface(), x, y, width, height, xSrc, ySrc, width, height, rop, nullptr);
}

bool Dc::StretchBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, std::uint32_t rop) {
    return StretchFrom(source.Surface(), x, y, width, height, xSrc, ySrc, srcWidth, srcHeight, rop, nullptr);
}

bool Dc::TransparentBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc,
                        int srcWidth, int srcHeight, COLORREF transparent) {
    // Always a straight copy, with pixels of the key colour skipped.
    return StretchFrom(source.Surface(), x, y, width, height, xSrc, ySrc, srcWidth, srcHeight, SRCCOPY,
                       &transparent);
}

bool Dc::DrawIconEx(int x, int y, const Picture& icon, int width, int height, unsigned flags) {
    if (icon.Image.Empty()) return false;
    // A zero or negative size means the icon's own pixel size.
    const int w = width > 0 ? width : icon.PixelWidth();
    const int h = height > 0 ? height : icon.PixelHeight();
    const int sw = icon.PixelWidth();
    const int sh = icon.PixelHeight();
    const bool masked = icon.Type == vbPicTypeIcon && !icon.Mask.Empty();
    // Bitmaps, and icons without a mask, are simply copied opaque.
    if (!masked) return StretchFrom(icon.Image, x, y, w, h, 0, 0, sw, sh, SRCCOPY, nullptr);
    bool ok = true;
    // With both flags the mask is ANDed, then the colour XORed: black mask pixels clear the
    // destination before the colour lands, white ones keep it, and since the colour is black there
    // the XOR leaves it unchanged. With DI_IMAGE alone the colour image is copied opaque.
    if (flags & DI_MASK) ok = StretchFrom(icon.Mask, x, y, w, h, 0, 0, sw, sh, SRCAND, nullptr);
    if (flags & DI_IMAGE)
        ok = StretchFrom(icon.Image, x, y, w, h, 0, 0, sw, sh, (flags & DI_MASK) ? SRCINVERT : SRCCOPY,
                         nullptr) &&
             ok;
    return ok;
}

} // namespace kestrin::gdi
