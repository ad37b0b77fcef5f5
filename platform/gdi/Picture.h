#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gdi/Canvas.h"

namespace kestrin::gdi {

// Picture types.
enum : int { vbPicTypeNone = 0, vbPicTypeBitmap = 1, vbPicTypeIcon = 3 };

// A picture object: a bitmap (type 1) or an icon (type 3) with its size in HIMETRIC
// (0.01 mm; 2540 a 96-dpi inch, so 32 pixels are 847). An icon has a colour image and a mask
// image of the same size: the mask is white where the icon is transparent and black where it
// is opaque, and the colour image is black where the mask is white (so AND mask, then XOR
// colour draws it).
struct Picture {
    int Type = vbPicTypeNone;
    Canvas Image;   // the bitmap, or the icon's colour image
    Canvas Mask;    // icons only
    int Width = 0;  // HIMETRIC
    int Height = 0; // HIMETRIC

    int PixelWidth() const { return Image.Width(); }
    int PixelHeight() const { return Image.Height(); }

    // A bitmap picture of `image`.
    static Picture FromBitmap(Canvas image);
    // An icon from its colour image and mask (see above); the colour image is cleared to black
    // under the mask's white pixels.
    static Picture FromIcon(Canvas color, Canvas mask);
    // Loads PNG, BMP or ICO data: ICO gives an icon, the others a bitmap, or an icon when the
    // image has transparent pixels (alpha below 128 becomes the mask). Nothing on bad data.
    static std::optional<Picture> Load(std::span<const std::uint8_t> data);
    static std::optional<Picture> LoadFile(const std::string& path);
};

// HIMETRIC from pixels at 96 dpi and back, rounded to the nearest.
int PixelsToHimetric(int pixels);
int HimetricToPixels(int himetric);

} // namespace kestrin::gdi
