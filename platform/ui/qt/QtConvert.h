#pragma once

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Messages.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRegion>

namespace kestrin::ui {

// Conversions between the platform's own types and Qt's, in one place.
class QtConvert {
  public:
    // The font as drawing renders it: the installed family, whole pixel size, no antialiasing.
    static QFont ToQFont(const gdi::Font& font);
    static QColor ToQColor(gdi::COLORREF color);
    // A view of the canvas's pixels (no copy): valid while the canvas is unchanged.
    static QImage View(const gdi::Canvas& canvas);
    static gdi::Canvas ToCanvas(const QImage& image);
    static QRegion ToQRegion(const gdi::Region& region);
    // An icon or bitmap as a cursor, its hot spot in the middle.
    static QCursor ToCursor(const gdi::Picture& picture);
    // The cursor of a pointer shape (vbDefault ... ) or a system cursor number (IDC_...).
    static Qt::CursorShape ToCursorShape(int pointerOrCursorId);
    static QString ToQString(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
};

} // namespace kestrin::ui
