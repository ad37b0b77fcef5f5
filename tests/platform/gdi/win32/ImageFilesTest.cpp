// Image files through the Windows backend (WIC): what the window loads its icon from and what
// screenshots are written with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/Picture.h"
#include "platform/gdi/Png.h"

namespace kestrin::gdi {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

std::filesystem::path Icons() {
    return std::filesystem::path(KESTRIN_SOURCE_DIR) / "app" / "icons";
}

// Every pixel different, in every channel.
Canvas Gradient(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.SetPixel(x, y, RGB(x * 7 % 256, y * 13 % 256, (x + y) * 3 % 256));
    return canvas;
}

TEST(ImageFiles, PngRoundTripKeepsEveryPixel) {
    for (const Canvas& canvas : {Gradient(1, 1), Gradient(37, 5), Gradient(300, 199)}) {
        const std::vector<std::uint8_t> png = EncodePng(canvas);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        const std::optional<Canvas> back = DecodeImage(png);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, canvas);
    }
    EXPECT_TRUE(EncodePng(Canvas()).empty());
}

TEST(ImageFiles, SavePngWritesAFileWithAChineseName) {
    const auto path = std::filesystem::temp_directory_path() / std::filesystem::path(u8"截图-测试.png");
    const Canvas canvas = Gradient(20, 10);
    ASSERT_TRUE(SavePng(canvas, Utf8(path)));
    const std::optional<Canvas> back = DecodeImage(ReadBytes(path));
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, canvas);
    EXPECT_FALSE(SavePng(canvas, Utf8(std::filesystem::temp_directory_path() / "no-such-folder/x.png")));
}

TEST(ImageFiles, TheProgramIconsLoadWithTheirTransparency) {
    // The icon file's first image is 16 x 16, the PNG 32 x 32; both have a transparent corner.
    struct Case {
        const char* file;
        int size;
    };
    for (const Case& c : {Case{"kestrin.ico", 16}, Case{"kestrin-32.png", 32}}) {
        const std::optional<Picture> icon = Picture::Load(ReadBytes(Icons() / c.file));
        ASSERT_TRUE(icon) << c.file;
        EXPECT_EQ(icon->Type, vbPicTypeIcon) << c.file;
        EXPECT_EQ(icon->PixelWidth(), c.size) << c.file;
        EXPECT_EQ(icon->Mask.GetPixel(0, 0), RGB(255, 255, 255)) << c.file;
    }
    const std::optional<Picture> png = Picture::Load(ReadBytes(Icons() / "kestrin-32.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Mask.GetPixel(16, 16), RGB(0, 0, 0));
    EXPECT_EQ(png->Image.GetPixel(16, 16), RGB(240, 140, 30));
}

TEST(ImageFiles, DamagedDataDecodesToNothing) {
    std::vector<std::uint8_t> png = EncodePng(Gradient(16, 16));
    const std::vector<std::vector<std::uint8_t>> cases{
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20), // the header alone
    };
    for (const auto& data : cases)
        EXPECT_FALSE(DecodeImage(data)) << data.size() << " bytes";
}

} // namespace
} // namespace kestrin::gdi
