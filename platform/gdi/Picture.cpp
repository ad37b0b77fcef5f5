/*
 * Builds picture objects from decoded images and converts sizes between pixels and HIMETRIC at 96
 * dpi. Load decodes the bytes along with their alpha, then picks a bitmap or an icon: ICO data, or
 * any pixel with alpha below 128, gives an icon whose mask is white at those pixels. FromIcon then
 * swaps a mask of the wrong size for an all-black one and blacks out the colour image under white
 * mask pixels. LoadFile reads the whole file and hands it to Load.
 */
#include "platform/gdi/Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/Png.h"

namespace kestrin::gdi {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

bool IsIcoData(std::span<const std::uint8_t> data) {
    // Checks the size first, so input shorter than four bytes is never read past its end.
    return data.size() >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0;
}

} // namespace

int PixelsToHimetric(int pixels) {
    // Example: 32 px gives 32 × 2540 / 96 = 846.67, rounded to 847.
    return static_cast<int>(std::lround(pixels * 2540.0 / 96.0));
}
int HimetricToPixels(int himetric) {
    return static_cast<int>(std::lround(himetric * 96.0 / 2540.0));
}

Picture Picture::FromBitmap(Canvas image) {
    Picture p;
    p.Type = vbPicTypeBitmap;
    p.Width = PixelsToHimetric(image.Width());
    p.Height = PixelsToHimetric(image.Height());
    p.Image = std::move(image);
    return p;
}

Picture Picture::FromIcon(Canvas color, Canvas mask) {
    Picture p;
    p.Type = vbPicTypeIcon;
    p.Width = PixelsToHimetric(color.Width());
    p.Height = PixelsToHimetric(color.Height());
    // A mask whose size differs from the colour image is replaced by an all-black one, which makes
    // the whole icon opaque.
    if (mask.Width() != color.Width() || mask.Height() != color.Height())
        mask = Canvas(color.Width(), color.Height(), RGB(0, 0, 0));
    for (int y = 0; y < color.Height(); ++y)
        for (int x = 0; x < color.Width(); ++x)
            if (mask.GetPixel(x, y) == kWhite) color.SetPixel(x, y, RGB(0, 0, 0));
    p.Image = std::move(color);
    p.Mask = std::move(mask);
    return p;
}

std::optional<Picture> Picture::Load(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> alpha;
    std::optional<Canvas> image = DecodeImage(data, &alpha);
    if (!image) return std::nullopt;
    const bool transparent = std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a < 128; });
    if (!IsIcoData(data) && !transparent) return FromBitmap(std::move(*image));
    Canvas mask(image->Width(), image->Height(), RGB(0, 0, 0));
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (alpha[static_cast<std::size_t>(y) * mask.Width() + x] < 128) mask.SetPixel(x, y, kWhite);
    return FromIcon(std::move(*image), std::move(mask));
}

std::optional<Picture> Picture::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    return Load(data);
}

} // namespace kestrin::gdi
