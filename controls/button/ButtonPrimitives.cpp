/*
 * Builds a button's paint from colour arithmetic and small GDI steps. Colours are split into red,
 * green and blue channels from the 0x00BBGGRR layout, then shifted, averaged or interpolated, and
 * joined again. GradientRamp turns two colours into a run of 0x00RRGGBB pixel values, which
 * GradientPixels lays out in a bottom-up 32-bit array that DrawGradient passes to StretchDIBits in
 * one call. The line, frame, dot and fill helpers each take one colour and draw one shape.
 */
#include "controls/button/ButtonPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrin::ButtonPrimitives {

namespace {

using Channels = std::array<int, 3>; // red, green, blue

Channels Split(COLORREF colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

COLORREF Join(const Channels& c) {
    return static_cast<COLORREF>(c[0]) | static_cast<COLORREF>(c[1]) << 8 | static_cast<COLORREF>(c[2]) << 16;
}

} // namespace

COLORREF TranslateColor(std::uint32_t oleColor) {
    return static_cast<COLORREF>(gdi::TranslateColor(oleColor));
}

COLORREF ShiftColor(COLORREF colour, float amount) {
    const double step = static_cast<double>(amount) * 255.0;
    Channels c = Split(colour);
    for (int& channel : c) {
        // Example: channel 250 with amount 0.06f adds about 15.3, rounds to 265 and is held at
        // 255; with a negative amount the result is held at 0 instead.
        const int shifted = RoundHalfEven(channel + step);
        channel = amount > 0 ? std::min(shifted, 255) : std::max(shifted, 0);
    }
    return Join(c);
}

COLORREF MidColor(COLORREF colour1, COLORREF colour2) {
    const Channels a = Split(colour1), b = Split(colour2);
    Channels mid{};
    for (std::size_t i = 0; i < mid.size(); ++i)
        mid[i] = RoundHalfEven((a[i] + b[i]) / 2.0);
    return Join(mid);
}

std::vector<std::uint32_t> GradientRamp(COLORREF colour1, COLORREF colour2, int n) {
    const Channels a = Split(colour1), b = Split(colour2);
    std::vector<std::uint32_t> ramp;
    ramp.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        Channels c{};
        for (std::size_t k = 0; k < c.size(); ++k)
            c[k] =
                n == 0 ? a[k] / 2 + b[k] / 2 : a[k] + static_cast<int>(std::int64_t{i} * (b[k] - a[k]) / n);
        // Packed with red in the high byte, the layout of a 32-bit DIB pixel, which is the reverse
        // of COLORREF's channel order.
        ramp.push_back(static_cast<std::uint32_t>(c[2]) | static_cast<std::uint32_t>(c[1]) << 8 |
                       static_cast<std::uint32_t>(c[0]) << 16);
    }
    return ramp;
}

void DrawLine(gdi::Dc& dc, int x1, int y1, int x2, int y2, COLORREF colour) {
    const gdi::Pen previous = dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, colour));
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(previous);
}

void DrawFrame(gdi::Dc& dc, int left, int top, int width, int height, COLORREF colour) {
    dc.FrameRect({left, top, left + width, top + height}, gdi::CreateSolidBrush(colour));
}

namespace {

// The width x height pixels of a gradient as a bottom-up DIB: array row 0 is the bottom screen row.
std::vector<std::uint32_t> GradientPixels(int width, int height, COLORREF colour1, COLORREF colour2,
                                          int direction) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    auto arrayRow = [&](int row) { return pixels.begin() + static_cast<std::ptrdiff_t>(row) * width; };
    switch (direction) {
    case LeftToRight: {
        // width pixels need width - 1 steps, so a width of 1 gives n = 0 and the single midpoint
        // colour.
        const auto ramp = GradientRamp(colour1, colour2, width - 1);
        for (int row = 0; row < height; ++row)
            std::copy(ramp.begin(), ramp.end(), arrayRow(row));
        break;
    }
    case TopToBottom: {
        const auto ramp = GradientRamp(colour1, colour2, height - 1);
        for (int r = 0; r < height; ++r)
            std::fill_n(arrayRow(height - 1 - r), width, ramp[r]);
        break;
    }
    case TopLeftToBottomRight:
    case BottomLeftToTopRight: {
        // Each row reads width entries starting at its own offset into a ramp of width + height -
        // 1 entries. With the rows flipped for TopLeftToBottomRight, the top-left pixel is ramp[0]
        // and the bottom-right pixel is the last entry; BottomLeftToTopRight starts instead at the
        // bottom-left.
        const auto ramp = GradientRamp(colour1, colour2, width + height - 2);
        for (int r = 0; r < height; ++r) {
            const int row = direction == BottomLeftToTopRight ? r : height - 1 - r;
            std::copy_n(ramp.begin() + r, width, arrayRow(row));
        }
        break;
    }
    default:
        break;
    }
    return pixels;
}

} // namespace

void DrawGradient(gdi::Dc& dc, int x, int y, int width, int height, COLORREF colour1, COLORREF colour2,
                  int direction) {
    if (width <= 0 || height <= 0) return;
    const std::vector<std::uint32_t> pixels = GradientPixels(width, height, colour1, colour2, direction);
    gdi::BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = 32;
    dc.StretchDIBits(x, y, width, height, 0, 0, width, height, pixels.data(), header, gdi::DIB_RGB_COLORS,
                     gdi::SRCCOPY);
}

void DrawCornerDots(gdi::Dc& dc, int width, int height, COLORREF colour) {
    dc.SetPixel(1, 1, colour);
    dc.SetPixel(1, height - 2, colour);
    dc.SetPixel(width - 2, 1, colour);
    dc.SetPixel(width - 2, height - 2, colour);
}

void FillRectangle(gdi::Dc& dc, COLORREF colour, const gdi::RECT& rect) {
    dc.FillRect(rect, gdi::CreateSolidBrush(colour));
}

} // namespace kestrin::ButtonPrimitives
