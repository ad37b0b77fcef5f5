/*
 * Converts the platform's font, color, canvas, region and picture values into Qt's equivalents,
 * and a QImage back into a canvas. View wraps the canvas memory without copying, and ToCursor
 * builds on it. Every function here is stateless.
 */
#include "platform/ui/qt/QtConvert.h"

#include "platform/gdi/Color.h"
#include "platform/ui/Platform.h"

#include <QPixmap>

namespace kestrin::ui {

QFont QtConvert::ToQFont(const gdi::Font& font) {
    QFont q(QString::fromStdString(font.InstalledFamily()));
    q.setPixelSize(font.PixelSize());
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethrough);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

QColor QtConvert::ToQColor(gdi::COLORREF color) {
    return QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
}

QImage QtConvert::View(const gdi::Canvas& canvas) {
    // The canvas keeps 0xFFRRGGBB pixels, which is Qt's RGB32 layout.
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  canvas.Stride() * 4, QImage::Format_RGB32);
}

gdi::Canvas QtConvert::ToCanvas(const QImage& image) {
    // Converting first makes every row 32-bit RGB, whatever the source format was.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    gdi::Canvas canvas(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* dst = canvas.Row(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = src[x] | 0xFF000000u;
    }
    return canvas;
}

QRegion QtConvert::ToQRegion(const gdi::Region& region) {
    QRegion q;
    for (const gdi::RECT& r : region.Rects())
        q += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return q;
}

QCursor QtConvert::ToCursor(const gdi::Picture& picture) {
    // ARGB32 gives the pixels an alpha channel, so masked pixels can become transparent.
    QImage image = View(picture.Image).convertToFormat(QImage::Format_ARGB32);
    if (picture.Type == gdi::vbPicTypeIcon && !picture.Mask.Empty()) {
        for (int y = 0; y < image.height() && y < picture.Mask.Height(); ++y)
            for (int x = 0; x < image.width() && x < picture.Mask.Width(); ++x)
                if (picture.Mask.GetPixel(x, y) != gdi::RGB(0, 0, 0)) image.setPixel(x, y, 0);
    }
    // For an image of 32×32, the hot spot is (16,16).
    return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}

Qt::CursorShape QtConvert::ToCursorShape(int pointer) {
    switch (pointer) {
    case vbCrosshair:
    case IDC_CROSS:
        return Qt::CrossCursor;
    case vbIbeam:
    case IDC_IBEAM:
        return Qt::IBeamCursor;
    case vbHourglass:
    case IDC_WAIT:
        return Qt::WaitCursor;
    case vbSizeAll:
        return Qt::SizeAllCursor;
    case IDC_HAND:
        return Qt::PointingHandCursor;
    // Unlisted values get the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace kestrin::ui
