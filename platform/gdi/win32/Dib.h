#pragma once

#include "platform/gdi/win32/SystemHeaders.h"

namespace kestrin::gdi {

// A top-down 32-bit DIB of width x height pixels: blue, green, red and a fourth byte in memory,
// the layout of a Canvas's pixels.
inline BITMAPINFO TopDownDib(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace kestrin::gdi
