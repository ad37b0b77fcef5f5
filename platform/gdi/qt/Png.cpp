/*
 * Implements the image-file functions with Qt. Encoding wraps the canvas's pixels in a QImage
 * without copying and saves that as PNG. Decoding loads any format QImage reads, converts it to
 * 32-bit ARGB, and copies it row by row into a new opaque canvas, splitting off each pixel's alpha
 * when asked.
 */
#include "platform/gdi/Png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace kestrin::gdi {

namespace {

// A QImage over the canvas's own pixels, no copy: the memory format is Format_RGB32.
QImage View(const Canvas& canvas) {
    // Lines are the stride times four bytes apart; the image borrows the pixels, so it must not
    // outlive the canvas.
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  canvas.Stride() * 4, QImage::Format_RGB32);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (canvas.Empty() || !View(canvas).save(&buffer, "PNG")) return {};
    return {bytes.begin(), bytes.end()};
}

bool SavePng(const Canvas& canvas, const std::string& path) {
    return !canvas.Empty() && View(canvas).save(QString::fromStdString(path), "PNG");
}

std::optional<Canvas> DecodeImage(std::span<const std::uint8_t> data, std::vector<std::uint8_t>* alpha) {
    QImage image;
    if (data.empty() || !image.loadFromData(data.data(), static_cast<int>(data.size()))) return std::nullopt;
    // ARGB32 makes every row a run of 0xAARRGGBB words, so each word's top byte is the alpha read
    // below.
    image = image.convertToFormat(QImage::Format_ARGB32);
    Canvas canvas(image.width(), image.height());
    if (alpha) alpha->assign(static_cast<std::size_t>(image.width()) * image.height(), 0xFF);
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t* dst = canvas.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            dst[x] = src[x] | 0xFF000000u;
            if (alpha)
                (*alpha)[static_cast<std::size_t>(y) * image.width() + x] =
                    static_cast<std::uint8_t>(src[x] >> 24);
        }
    }
    return canvas;
}

} // namespace kestrin::gdi
