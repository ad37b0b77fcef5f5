// Text of Dc: Qt measures and renders the glyphs straight into the canvas's pixels.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/gdi/Dc.h"

namespace kestrin::gdi {

namespace {

void RequireGuiApplication() {
    if (!QGuiApplication::instance())
        throw std::logic_error("kestrin::gdi text needs a QGuiApplication: create one before drawing text");
}

// The Qt font and its metrics for a Font, kept for the fonts in use: building them is the dearest
// part of drawing a caption.
struct QtFont {
    Font font;
    QFont qfont;
    QFontMetrics metrics;
};

QFont MakeQFont(const Font& font) {
    QFont q(QString::fromStdString(font.InstalledFamily()));
    q.setPixelSize(std::max(1, font.PixelSize()));
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethrough);
    q.setStyleStrategy(QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

const QtFont& QtFontFor(const Font& font) {
    RequireGuiApplication();
    static std::vector<std::unique_ptr<QtFont>> cache;
    for (const auto& entry : cache)
        if (entry->font == font) return *entry;
    constexpr std::size_t kMaxFonts = 16;
    if (cache.size() == kMaxFonts) cache.erase(cache.begin());
    const QFont q = MakeQFont(font);
    cache.push_back(std::make_unique<QtFont>(QtFont{font, q, QFontMetrics(q)}));
    return *cache.back();
}

QImage View(Canvas& canvas) {
    return QImage(reinterpret_cast<uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                  canvas.Stride() * 4, QImage::Format_RGB32);
}

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QRegion ToQRegion(const Region& region) {
    QRegion q;
    for (const RECT& r : region.Rects())
        q += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return q;
}

// A caption with its "&" prefixes resolved: the text shown and the positions (in UTF-16 units
// of `shown`) of the characters to underline.
struct PrefixedText {
    QString shown;
    std::vector<int> underlined;
};

PrefixedText ResolvePrefixes(const QString& text) {
    PrefixedText out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out.shown += text[i];
            continue;
        }
        if (i + 1 >= text.size()) break; // a lone "&" at the end shows nothing
        if (text[i + 1] != u'&') out.underlined.push_back(static_cast<int>(out.shown.size()));
        out.shown += text[++i];
    }
    return out;
}

} // namespace

SIZE Dc::GetTextExtent(std::string_view text) const {
    const QtFont& f = QtFontFor(mFont);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return SIZE{f.metrics.horizontalAdvance(s), f.metrics.height()};
}

TEXTMETRIC Dc::GetTextMetrics() const {
    const QtFont& f = QtFontFor(mFont);
    return TEXTMETRIC{f.metrics.height(), f.metrics.ascent(), f.metrics.descent(),
                      f.metrics.averageCharWidth(), f.metrics.maxWidth()};
}

bool Dc::TextOut(int x, int y, std::string_view text) {
    const QtFont& f = QtFontFor(mFont);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (mCanvas->Empty()) return true;
    QImage image = View(*mCanvas);
    QPainter painter(&image);
    if (mClip) painter.setClipRegion(ToQRegion(*mClip));
    if (mBkMode == OPAQUE)
        painter.fillRect(QRect(x, y, f.metrics.horizontalAdvance(s), f.metrics.height()), ToQColor(mBkColor));
    painter.setFont(f.qfont);
    painter.setPen(ToQColor(mTextColor));
    painter.drawText(x, y + f.metrics.ascent(), s);
    return true;
}

int Dc::DrawText(std::string_view text, RECT& rect, unsigned format) {
    const QtFont& f = QtFontFor(mFont);
    const QString raw = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStringList lines =
        (format & DT_SINGLELINE) ? QStringList{QString(raw).remove(u'\r').remove(u'\n')} : raw.split(u'\n');
    const int lineHeight = f.metrics.height();
    const int height = lineHeight * static_cast<int>(lines.size());
    std::vector<PrefixedText> resolved;
    int width = 0;
    for (QString& line : lines) {
        line.remove(u'\r');
        resolved.push_back((format & DT_NOPREFIX) ? PrefixedText{line, {}} : ResolvePrefixes(line));
        width = std::max(width, f.metrics.horizontalAdvance(resolved.back().shown));
    }
    if (format & DT_CALCRECT) {
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        return height;
    }

    if (mCanvas->Empty()) return height;
    QImage image = View(*mCanvas);
    QPainter painter(&image);
    QRegion clip = mClip ? ToQRegion(*mClip) : QRegion(0, 0, mCanvas->Width(), mCanvas->Height());
    if (!(format & DT_NOCLIP))
        clip &= QRegion(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    painter.setClipRegion(clip);
    painter.setFont(f.qfont);
    painter.setPen(ToQColor(mTextColor));

    int y = rect.top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect.bottom - height;
    for (const PrefixedText& line : resolved) {
        const int lineWidth = f.metrics.horizontalAdvance(line.shown);
        int x = rect.left;
        if (format & DT_CENTER) x = rect.left + (rect.right - rect.left - lineWidth) / 2;
        if (format & DT_RIGHT) x = rect.right - lineWidth;
        if (mBkMode == OPAQUE) painter.fillRect(QRect(x, y, lineWidth, lineHeight), ToQColor(mBkColor));
        painter.drawText(x, y + f.metrics.ascent(), line.shown);
        if (!(format & DT_HIDEPREFIX)) {
            // The prefix underline: the row just under the baseline, the width of the character.
            for (int index : line.underlined) {
                const int left = x + f.metrics.horizontalAdvance(line.shown.left(index));
                const int charLength = line.shown[index].isHighSurrogate() ? 2 : 1;
                const int charWidth = f.metrics.horizontalAdvance(line.shown.mid(index, charLength));
                painter.fillRect(QRect(left, y + f.metrics.ascent(), charWidth, 1), ToQColor(mTextColor));
            }
        }
        y += lineHeight;
    }
    return height;
}

} // namespace kestrin::gdi
