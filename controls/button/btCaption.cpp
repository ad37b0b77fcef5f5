// bt's caption step: the picture for the state, then the caption, where the look's layout puts them.
#include "controls/button/ButtonLook.h"
#include "controls/button/bt.h"

#include <vector>

namespace kestrin {

namespace {

// The picture for the state at the layout's place and size: icons scaled, bitmaps cut to that size
// (and keyed on MaskColor when asked); greyed from the picture alone when the button is disabled.
void DrawPicture(gdi::Dc& dc, const ButtonLook& look) {
    gdi::Picture& P = *look.picture;
    gdi::Picture& hover = *look.hoverPicture;
    if (P.Type != gdi::vbPicTypeIcon && P.Type != gdi::vbPicTypeBitmap) return;
    const int px = look.layout.px, py = look.layout.py, pw = look.layout.pw, ph = look.layout.ph;
    if (!look.enabled) {
        bt::DrawGreyPicture(dc, P, px, py, pw, ph);
        return;
    }
    const int state = look.state;
    gdi::Picture* forState = state == 0 ? &P : (state == 1 || state == 2) ? &hover : nullptr;
    if (P.Type == gdi::vbPicTypeIcon) {
        if (forState) dc.DrawIconEx(px, py, *forState, pw, ph, gdi::DI_NORMAL);
        if (look.checked) dc.DrawIconEx(px, py, hover, pw, ph, gdi::DI_NORMAL);
        return;
    }
    gdi::Picture* selected = look.checked ? &hover : forState;
    if (!selected) return;
    gdi::Dc memory = gdi::CreateCompatibleDC(&dc);
    memory.SelectObject(&selected->Image);
    if (look.useMaskColor)
        dc.TransparentBlt(px, py, pw, ph, memory, 0, 0, pw, ph, look.maskColor);
    else
        dc.BitBlt(px, py, pw, ph, memory, 0, 0, gdi::SRCCOPY);
}

// The pixels of `source` as a bottom-up 24-bit DIB described by `header`.
std::vector<std::uint8_t> ReadDib(gdi::Dc& memory, const gdi::Canvas& source, gdi::BITMAPINFOHEADER& header) {
    std::vector<std::uint8_t> bits(header.biSizeImage, 0);
    memory.GetDIBits(source, 0, static_cast<unsigned>(header.biHeight), bits.data(), header);
    return bits;
}

void GreyEveryPixel(std::vector<std::uint8_t>& bits, int width, int height, int stride) {
    for (int row = 0; row < height; ++row) {
        std::uint8_t* p = bits.data() + static_cast<std::size_t>(row) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            const auto g = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = g;
        }
    }
}

} // namespace

void bt::DrawCaptionAndPicture(gdi::Dc& dc, const ButtonLook& look) {
    if (look.picture) DrawPicture(dc, look);
    dc.SetTextColor(look.caption);
    // The caption lies on the face drawn by the style: its box is never filled.
    dc.SetBkMode(gdi::TRANSPARENT);
    // Captions are Unicode throughout, so the wide and the code-page paths draw the same text.
    gdi::RECT rect = look.layout.captionRect;
    dc.DrawText(look.text, rect, gdi::DT_SINGLELINE);
}

bool bt::DrawGreyPicture(gdi::Dc& hDC, const gdi::Picture& handle, int x, int y, int width, int height) {
    const gdi::Canvas& source = handle.Image;
    const int w = source.Width(), h = source.Height();
    if (w <= 0 || h <= 0) return false;
    const int stride = gdi::DibStride(w, 24);
    gdi::BITMAPINFOHEADER header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(h);
    if (width == -1) width = w;
    if (height == -1) height = h;

    gdi::Dc memory = gdi::CreateCompatibleDC(&hDC);
    std::vector<std::uint8_t> grey = ReadDib(memory, source, header);
    GreyEveryPixel(grey, w, h, stride);
    // White where an icon is transparent, black where it is opaque; a bitmap is opaque throughout.
    std::vector<std::uint8_t> mask = handle.Type == gdi::vbPicTypeIcon
                                         ? ReadDib(memory, handle.Mask, header)
                                         : std::vector<std::uint8_t>(grey.size(), 0);
    hDC.StretchDIBits(x, y, width, height, 0, 0, w, h, mask.data(), header, gdi::DIB_RGB_COLORS, gdi::SRCAND);
    return hDC.StretchDIBits(x, y, width, height, 0, 0, w, h, grey.data(), header, gdi::DIB_RGB_COLORS,
                             gdi::SRCPAINT) != 0;
}

} // namespace kestrin
