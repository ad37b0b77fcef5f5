// The glyphs of the canvas's text, from Qt's font engine, painted straight into the canvas's
// pixels.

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

#include "platform/gdi/TextRenderer.h"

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

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRegion ToQRegion(const Region& region) {
    QRegion q;
    for (const RECT& r : region.Rects())
        q += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return q;
}

} // namespace

TEXTMETRIC TextRenderer::Metrics(const Font& font) {
    const QFontMetrics& m = QtFontFor(font).metrics;
    return TEXTMETRIC{m.height(), m.ascent(), m.descent(), m.averageCharWidth(), m.maxWidth()};
}

int TextRenderer::Width(const Font& font, std::string_view text) {
    return QtFontFor(font).metrics.horizontalAdvance(ToQString(text));
}

void TextRenderer::Draw(Canvas& canvas, const std::optional<Region>& clip, const Font& font, int x, int baseline,
                        std::string_view text, COLORREF color) {
    const QtFont& f = QtFontFor(font);
    if (canvas.Empty()) return;
    // A QImage over the canvas's own pixels, no copy: the memory format is Format_RGB32.
    QImage image(reinterpret_cast<uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(), canvas.Stride() * 4,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    if (clip) painter.setClipRegion(ToQRegion(*clip));
    painter.setFont(f.qfont);
    painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    painter.drawText(x, baseline, ToQString(text));
}

} // namespace kestrin::gdi
