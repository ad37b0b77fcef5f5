/*
 * Builds system icons and cursors from pictures, and maps MousePointer values to stock cursors. An
 * icon is made from a 32-bit colour DIB whose transparent pixels are zeroed, alpha included, and a
 * monochrome AND mask with the same pixels set. Both bitmaps come from the one Transparent test,
 * so they agree pixel by pixel. The bitmaps are deleted once CreateIconIndirect has built the icon
 * from them.
 */
#include "platform/ui/win32/PictureCursor.h"

#include "platform/gdi/win32/Dib.h"

#include <cstring>
#include <vector>

namespace kestrin::ui {

namespace {

// Only icon pictures have transparency, and only where the mask pixel is not black; a bitmap
// picture is opaque throughout. Contains keeps lookups inside a mask that is smaller than the
// image.
bool Transparent(const gdi::Picture& picture, int x, int y) {
    return picture.Type == gdi::vbPicTypeIcon && picture.Mask.Contains(x, y) &&
           picture.Mask.GetPixel(x, y) != 0; // not black
}

// The colour image with its alpha byte: the system reads a 32-bit icon's opacity from it.
HBITMAP ColourBitmap(const gdi::Picture& picture) {
    const gdi::Canvas& image = picture.Image;
    // Works on a copy, so zeroing transparent pixels leaves the picture itself untouched.
    std::vector<std::uint32_t> pixels(image.Bits(), image.Bits() + static_cast<std::size_t>(image.Width()) * image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (Transparent(picture, x, y)) pixels[static_cast<std::size_t>(y) * image.Width() + x] = 0;
    const BITMAPINFO info = gdi::TopDownDib(image.Width(), image.Height());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // When CreateDIBSection fails, the null bitmap is returned as it is.
    if (bitmap) std::memcpy(bits, pixels.data(), pixels.size() * sizeof(pixels[0]));
    return bitmap;
}

// A monochrome AND mask: a set bit where the picture is transparent. Rows are padded to 16 bits.
HBITMAP MaskBitmap(const gdi::Picture& picture) {
    const int width = picture.Image.Width();
    const int height = picture.Image.Height();
    // Rounds row bytes up to whole 16-bit words, as CreateBitmap reads them: a width of 20 gives
    // (20+15)/16*2 = 4 bytes.
    const int rowBytes = (width + 15) / 16 * 2;
    std::vector<BYTE> bits(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Transparent(picture, x, y))
                bits[static_cast<std::size_t>(y) * rowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return CreateBitmap(width, height, 1, 1, bits.data());
}

} // namespace

HICON IconOfPicture(const gdi::Picture& picture, bool cursor) {
    if (picture.Image.Empty()) return nullptr;
    ICONINFO info{};
    info.fIcon = !cursor;
    // The hot spot is the centre, rounded down: a 33x33 picture gets (16, 16).
    info.xHotspot = static_cast<DWORD>(picture.Image.Width() / 2);
    info.yHotspot = static_cast<DWORD>(picture.Image.Height() / 2);
    info.hbmColor = ColourBitmap(picture);
    info.hbmMask = MaskBitmap(picture);
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

::HCURSOR CursorOfPointer(int pointer) {
    const wchar_t* id = IDC_ARROW;
    switch (pointer) {
    case vbDefault:
    case vbCustom:
        // nullptr leaves the choice of cursor to the caller.
        return nullptr;
    case vbCrosshair:
        id = IDC_CROSS;
        break;
    case vbIbeam:
        id = IDC_IBEAM;
        break;
    case vbHourglass:
        id = IDC_WAIT;
        break;
    case vbSizeAll:
        id = IDC_SIZEALL;
        break;
    default:
        // Any other pointer value shows the arrow.
        break;
    }
    return LoadCursorW(nullptr, id);
}

} // namespace kestrin::ui
