#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Color.h"

namespace kestrin::gdi {

// A width x height surface of 32-bit pixels, top row first. In memory a pixel is 0xFFRRGGBB
// (the byte order of a 32-bit DIB: blue, green, red, then an opaque alpha byte); at the API
// colours are COLORREF. A canvas also serves as a bitmap that a memory Dc selects.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0));

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Empty() const { return mWidth <= 0 || mHeight <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    // CLR_INVALID outside the surface.
    COLORREF GetPixel(int x, int y) const;
    // Ignored outside the surface.
    void SetPixel(int x, int y, COLORREF color);

    void Fill(COLORREF color);
    // New size; the contents are cleared to `fill`.
    void Resize(int width, int height, COLORREF fill = RGB(0, 0, 0));

    // Raw pixels, in the memory format above; `Stride()` pixels a row.
    std::uint32_t* Row(int y) { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    const std::uint32_t* Row(int y) const { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    std::uint32_t* Bits() { return mPixels.data(); }
    const std::uint32_t* Bits() const { return mPixels.data(); }
    int Stride() const { return mWidth; }

    static constexpr std::uint32_t ToNative(COLORREF c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    static constexpr COLORREF FromNative(std::uint32_t p) {
        return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
    }

    bool operator==(const Canvas&) const = default;

  private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

} // namespace kestrin::gdi
