/*
 * Tests how a Dc moves pixel blocks between byte buffers and Canvas objects: DIB rows written with
 * SetDIBitsToDevice and StretchDIBits, rows read back with GetDIBits, copies between canvases with
 * BitBlt and TransparentBlt, icons drawn with DrawIconEx, and Picture sizing and PNG loading.
 * MakeDib lays out source bytes as a DIB, bottom row first with padded rows. That lets each test
 * write its input top row first and check where each pixel lands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::gdi {
namespace {

using test::ExpectInkMap;
using test::ExpectPixels;

// Paper has three different channels, so an untouched pixel cannot be mistaken for any drawn
// colour.
constexpr COLORREF kPaper = RGB(0x11, 0x22, 0x33);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A bottom-up DIB from rows given top row first.
struct Dib {
    BITMAPINFOHEADER header;
    std::vector<std::uint8_t> bits;
};

// Needs at least one row, rows of equal width, and 24 or 32 bits. Pixels are stored blue, green,
// red; at 32 bits the fourth byte keeps the 0xEE fill. Input row y goes to offset (h - 1 - y) *
// stride, so with two rows the top row is the second one in memory.
Dib MakeDib(const std::vector<std::vector<COLORREF>>& rowsTopFirst, int bitCount) {
    Dib dib;
    const int w = static_cast<int>(rowsTopFirst[0].size());
    const int h = static_cast<int>(rowsTopFirst.size());
    dib.header.biWidth = w;
    dib.header.biHeight = h;
    dib.header.biBitCount = static_cast<std::uint16_t>(bitCount);
    const int stride = DibStride(w, bitCount);
    dib.header.biSizeImage = static_cast<std::uint32_t>(stride * h);
    dib.bits.assign(static_cast<std::size_t>(stride * h), 0xEE); // padding left dirty on purpose
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = dib.bits.data() + static_cast<std::size_t>((h - 1 - y) * stride);
        for (int x = 0; x < w; ++x) {
            const COLORREF c = rowsTopFirst[y][x];
            std::uint8_t* p = row + x * (bitCount / 8);
            p[0] = static_cast<std::uint8_t>(GetBValue(c));
            p[1] = static_cast<std::uint8_t>(GetGValue(c));
            p[2] = static_cast<std::uint8_t>(GetRValue(c));
        }
    }
    return dib;
}

TEST(SetDIBitsToDevice, BottomUp24BitLandsTopRowFirst) {
    const Dib dib = MakeDib({{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}, 24);
    Canvas canvas(5, 4, kPaper);
    Dc dc(canvas);
    // The 3x2 block lands at (1,1) and the call returns 2, one for each line passed. The paper
    // pixels checked around the block show that nothing spilled outside it.
    EXPECT_EQ(dc.SetDIBitsToDevice(1, 1, 3, 2, 0, 0, 0, 2, dib.bits.data(), dib.header), 2);
    ExpectPixels(canvas,
                 {{1, 1, kRed},
                  {2, 1, kGreen},
                  {3, 1, kBlue},
                  {1, 2, kWhite},
                  {2, 2, kBlack},
                  {3, 2, kRed},
                  {0, 1, kPaper},
                  {4, 2, kPaper},
                  {1, 3, kPaper}},
                 "setdibits_bottom_up");
}

TEST(SetDIBitsToDevice, OneRowBandsAtSuccessiveLines) {
    // The four-colour gradient sends one 24-bit row at a time: start scan 0, one line.
    Canvas canvas(3, 3, kPaper);
    Dc dc(canvas);
    for (int y = 0; y < 3; ++y) {
        // The rows get red 0, 100 and 200 in turn, so each row shows which call painted it.
        const COLORREF c = RGB(y * 100, 0, 0);
        const Dib row = MakeDib({{c, c, c}}, 24);
        dc.SetDIBitsToDevice(0, y, 3, 1, 0, 0, 0, 1, row.bits.data(), row.header);
    }
    ExpectPixels(canvas, {{0, 0, RGB(0, 0, 0)}, {2, 1, RGB(100, 0, 0)}, {1, 2, RGB(200, 0, 0)}},
                 "setdibits_rows");
}

TEST(StretchDIBits, Bottom32BitCopiesScaled) {
    const Dib dib = MakeDib({{kRed, kGreen}, {kBlue, kWhite}}, 32);
    Canvas canvas(4, 4, kPaper);
    Dc dc(canvas);
    // Each of the 2x2 source pixels becomes a 2x2 block. Red covers (0,0) to (1,1) and green
    // covers (2,0) to (3,1). The 0xEE fourth byte of each 32-bit pixel does not change the
    // colours.
    EXPECT_EQ(dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, dib.bits.data(), dib.header, DIB_RGB_COLORS, SRCCOPY),
              2);
    ExpectPixels(canvas,
                 {{0, 0, kRed},
                  {1, 1, kRed},
                  {2, 0, kGreen},
                  {3, 1, kGreen},
                  {0, 2, kBlue},
                  {1, 3, kBlue},
                  {2, 2, kWhite},
                  {3, 3, kWhite}},
                 "stretchdibits_scaled");
}

TEST(StretchDIBits, SourceRectangleOfABottomUpDibStartsAtTheLowerLeft) {
    const Dib dib = MakeDib({{kRed, kGreen}, {kBlue, kWhite}}, 24);
    Canvas canvas(1, 1, kPaper);
    Dc dc(canvas);
    dc.StretchDIBits(0, 0, 1, 1, 1, 0, 1, 1, dib.bits.data(), dib.header, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(canvas.GetPixel(0, 0), kWhite); // (1, 0) from the bottom is the lower-right pixel
}

// The grey picture of a disabled button: AND with the mask, then OR with the image. Where the
// mask is white and the image black the destination stays as it was.
TEST(StretchDIBits, AndMaskThenOrImageLeavesTheMaskedAreaUntouched) {
    // Scaled by 2, the white top-left mask pixel covers canvas (0,0) to (1,1). There paper AND
    // white is paper, and OR black keeps it. Everywhere else AND black gives zero, so the OR
    // paints the image colour exactly.
    const Dib mask = MakeDib({{kWhite, kBlack}, {kBlack, kBlack}}, 24);
    const Dib image = MakeDib({{kBlack, kGreen}, {kBlue, RGB(0x80, 0x80, 0x80)}}, 24);
    Canvas canvas(4, 4, kPaper);
    Dc dc(canvas);
    dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, mask.bits.data(), mask.header, DIB_RGB_COLORS, SRCAND);
    dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, image.bits.data(), image.header, DIB_RGB_COLORS, SRCPAINT);
    ExpectPixels(canvas,
                 {{0, 0, kPaper},
                  {1, 1, kPaper},
                  {2, 0, kGreen},
                  {3, 1, kGreen},
                  {0, 3, kBlue},
                  {3, 3, RGB(0x80, 0x80, 0x80)}},
                 "stretchdibits_and_or");
}

TEST(StretchDIBits, RejectsBadHeadersAndMirroring) {
    Dib dib = MakeDib({{kRed}}, 24);
    Canvas canvas(2, 2, kPaper);
    Dc dc(canvas);
    // A negative destination width, which would mirror the picture, is refused with 0.
    EXPECT_EQ(dc.StretchDIBits(0, 0, -1, 1, 0, 0, 1, 1, dib.bits.data(), dib.header, DIB_RGB_COLORS, SRCCOPY),
              0);
    // An 8-bit header is also refused. The whole-canvas compare below shows that neither call
    // painted anything.
    dib.header.biBitCount = 8;
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, dib.bits.data(), dib.header, DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(canvas, Canvas(2, 2, kPaper));
}

TEST(GetDIBits, Reads24BitBottomUpRowsWithZeroPadding) {
    Canvas bitmap(3, 2, kBlack);
    bitmap.SetPixel(0, 0, RGB(1, 2, 3));    // top-left
    bitmap.SetPixel(2, 1, RGB(10, 20, 30)); // bottom-right
    Dc dc;
    BITMAPINFOHEADER header;
    header.biBitCount = 24;
    // With null bits the call only fills in the header: width 3, height 2 and the image size. The
    // caller then sizes the buffer from it before the second call.
    EXPECT_EQ(dc.GetDIBits(bitmap, 0, 2, nullptr, header), 2);
    EXPECT_EQ(header.biWidth, 3);
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biSizeImage, 24u); // 9 bytes a row, padded to 12
    // The buffer is prefilled with 0xEE, so the zeros expected in the padding prove that the call
    // writes the padding itself.
    std::vector<std::uint8_t> bits(header.biSizeImage, 0xEE);
    EXPECT_EQ(dc.GetDIBits(bitmap, 0, 2, bits.data(), header), 2);
    const std::vector<std::uint8_t> expected{
        0, 0, 0, 0, 0, 0, 30, 20, 10, 0, 0, 0, // bottom row first: B, G, R
        3, 2, 1, 0, 0, 0, 0,  0,  0,  0, 0, 0, // top row
    };
    EXPECT_EQ(bits, expected);
}

TEST(BitBlt, CopiesBetweenCanvasesThroughAMemoryDc) {
    Canvas bitmap(2, 2, kRed);
    bitmap.SetPixel(1, 1, kBlue);
    Dc memory = CreateCompatibleDC();
    // SelectObject returns the canvas it replaces. Selecting that canvas back at the end returns
    // the test bitmap.
    Canvas* initial = memory.SelectObject(&bitmap);
    Canvas canvas(4, 4, kPaper);
    Dc dc(canvas);
    EXPECT_TRUE(dc.BitBlt(2, 1, 2, 2, memory, 0, 0, SRCCOPY));
    ExpectPixels(canvas, {{2, 1, kRed}, {3, 2, kBlue}, {1, 1, kPaper}, {2, 3, kPaper}}, "bitblt_copy");
    // The blit is clipped at the surface edge: nothing wraps around.
    EXPECT_TRUE(dc.BitBlt(3, 3, 2, 2, memory, 0, 0, SRCCOPY));
    // Only destination (3,3) of this 2x2 blit is on the 4x4 surface, and it gets bitmap pixel
    // (0,0), which is red.
    EXPECT_EQ(canvas.GetPixel(3, 3), kRed);
    EXPECT_EQ(memory.SelectObject(initial), &bitmap);
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
    Canvas canvas(4, 1, kBlack);
    canvas.SetPixel(0, 0, kRed);
    canvas.SetPixel(1, 0, kGreen);
    canvas.SetPixel(2, 0, kBlue);
    Dc dc(canvas);
    // Columns 0 to 2 are copied onto columns 1 to 3 of the same row. Red, red, green, blue means
    // each source pixel was read before it was overwritten; a plain left-to-right copy would leave
    // four reds.
    dc.BitBlt(1, 0, 3, 1, dc, 0, 0, SRCCOPY);
    ExpectPixels(canvas, {{0, 0, kRed}, {1, 0, kRed}, {2, 0, kGreen}, {3, 0, kBlue}}, "bitblt_overlap");
}

TEST(TransparentBlt, LeavesTheMaskColourOut) {
    constexpr COLORREF kMask = RGB(0xE0, 0xE0, 0xE0);
    Canvas bitmap(3, 1, kMask);
    bitmap.SetPixel(1, 0, kRed);
    Dc memory;
    memory.SelectObject(&bitmap);
    Canvas canvas(6, 2, kPaper);
    Dc dc(canvas);
    // Scaling 3x1 to 6x2 turns each source pixel into a 2x2 block. Only the red middle pixel is
    // drawn, at columns 2 and 3, and the mask-coloured ends leave the paper.
    EXPECT_TRUE(dc.TransparentBlt(0, 0, 6, 2, memory, 0, 0, 3, 1, kMask));
    ExpectInkMap(canvas, kRed, {"..##..", "..##.."}, "transparentblt_scaled");
    EXPECT_EQ(canvas.GetPixel(0, 0), kPaper);
}

Picture TwoByTwoIcon() {
    Canvas color(2, 2, kRed);
    color.SetPixel(1, 0, kGreen);
    Canvas mask(2, 2, kBlack);
    // The lower-left pixel is the only white one in the mask, so only that pixel is transparent.
    mask.SetPixel(0, 1, kWhite); // transparent lower-left pixel
    return Picture::FromIcon(color, mask);
}

TEST(DrawIconEx, ScalesAndKeepsTransparentPartsOfTheIcon) {
    const Picture icon = TwoByTwoIcon();
    EXPECT_EQ(icon.Type, vbPicTypeIcon);
    EXPECT_EQ(icon.Image.GetPixel(0, 1), kBlack); // cleared under the mask
    Canvas canvas(5, 5, kPaper);
    Dc dc(canvas);
    // Each icon pixel covers a 2x2 block from (1,1). Green sits at columns 3 and 4 of rows 1 and
    // 2. The transparent block, columns 1 and 2 of rows 3 and 4, keeps the paper.
    EXPECT_TRUE(dc.DrawIconEx(1, 1, icon, 4, 4));
    ExpectPixels(canvas,
                 {{1, 1, kRed},
                  {2, 2, kRed},
                  {3, 1, kGreen},
                  {4, 2, kGreen},
                  {1, 3, kPaper},
                  {2, 4, kPaper},
                  {3, 3, kRed},
                  {4, 4, kRed},
                  {0, 0, kPaper}},
                 "drawiconex_scaled");
}

TEST(Picture, HimetricSizeAndLoadingFromPng) {
    Canvas image(32, 16, kBlue);
    const Picture bitmap = Picture::FromBitmap(image);
    EXPECT_EQ(bitmap.Type, vbPicTypeBitmap);
    // HIMETRIC is hundredths of a millimetre, so 32 * 2540 / 96 = 846.67, rounded to 847, and 16
    // px gives 423.33, which becomes 423.
    EXPECT_EQ(bitmap.Width, 847); // 32 px at 96 dpi
    EXPECT_EQ(bitmap.Height, 423);
    EXPECT_EQ(HimetricToPixels(847), 32);
    const std::vector<std::uint8_t> png = EncodePng(image);
    ASSERT_FALSE(png.empty());
    const std::optional<Picture> loaded = Picture::Load(png);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Type, vbPicTypeBitmap);
    EXPECT_EQ(loaded->Image, image);
    // Bytes that are not a PNG, and a file that cannot be opened, both give an empty optional.
    EXPECT_FALSE(Picture::Load(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Picture::LoadFile("/nonexistent/picture.png"));
}

} // namespace
} // namespace kestrin::gdi
