#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <vector>

#include "platform/gdi/Picture.h"

namespace kestrin::gdi {
namespace {

// A 4 x 4 image, opaque red except for a transparent top-left pixel, encoded by Qt.
std::vector<std::uint8_t> Encoded(const char* format) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(0, 0, QColor(0, 255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return {bytes.begin(), bytes.end()};
}

TEST(PictureLoad, IcoAndTransparentPngBecomeIconsWithAMask) {
    for (const char* format : {"ICO", "PNG"}) {
        const std::optional<Picture> p = Picture::Load(Encoded(format));
        ASSERT_TRUE(p) << format;
        EXPECT_EQ(p->Type, vbPicTypeIcon) << format;
        EXPECT_EQ(p->PixelWidth(), 4);
        EXPECT_EQ(p->Width, 106);                                        // 4 px in HIMETRIC
        EXPECT_EQ(p->Mask.GetPixel(0, 0), RGB(255, 255, 255)) << format; // transparent
        EXPECT_EQ(p->Image.GetPixel(0, 0), RGB(0, 0, 0)) << format;      // cleared under the mask
        EXPECT_EQ(p->Mask.GetPixel(1, 0), RGB(0, 0, 0)) << format;       // opaque
        EXPECT_EQ(p->Image.GetPixel(3, 3), RGB(255, 0, 0)) << format;
    }
}

} // namespace
} // namespace kestrin::gdi
