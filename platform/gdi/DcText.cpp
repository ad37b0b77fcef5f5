// Text of Dc: lines, alignment, "&" prefixes and background boxes are worked out here; the
// glyphs come from the system's font engine (TextRenderer).

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/DcClip.h"

namespace kestrin::gdi {

namespace {

// Bytes of the UTF-8 character at text[at] (a stray byte counts alone).
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// Fills a box in `color`, inside the clip region when there is one.
void FillBox(Canvas& canvas, const std::optional<Region>& clip, int x, int y, int width, int height,
             COLORREF color) {
    const std::uint32_t pixel = Canvas::ToNative(color);
    const clip::Rows rows = clip::OnCanvas(canvas, y, static_cast<long long>(y) + height);
    for (int row = rows.first; row < rows.last; ++row)
        clip::ForSpans(canvas, clip, row, x, static_cast<long long>(x) + width,
                       [&](int x0, int x1) { std::fill(canvas.Row(row) + x0, canvas.Row(row) + x1, pixel); });
}

// A caption with its "&" prefixes resolved: the text shown and the byte offsets in `shown` of
// the characters to underline.
struct PrefixedText {
    std::string shown;
    std::vector<std::size_t> underlined;
};

PrefixedText ResolvePrefixes(std::string_view text) {
    PrefixedText out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out.shown += text[i++];
            continue;
        }
        if (++i >= text.size()) break; // a lone "&" at the end shows nothing
        if (text[i] != '&') out.underlined.push_back(out.shown.size());
        const std::size_t length = CharLength(text, i);
        out.shown.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string WithoutChar(std::string_view text, char gone) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [&](char c) { return c != gone; });
    return out;
}

// The lines DrawText shows: one line with the line breaks left out for DT_SINGLELINE, else one
// per "\n"; carriage returns are dropped, prefixes resolved unless DT_NOPREFIX.
std::vector<PrefixedText> ShownLines(std::string_view text, unsigned format) {
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(WithoutChar(WithoutChar(text, '\r'), '\n'));
    } else {
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(WithoutChar(text.substr(start, end - start), '\r'));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    std::vector<PrefixedText> shown;
    for (const std::string& line : lines)
        shown.push_back((format & DT_NOPREFIX) ? PrefixedText{line, {}} : ResolvePrefixes(line));
    return shown;
}

} // namespace

SIZE Dc::GetTextExtent(std::string_view text) const {
    const TEXTMETRIC metrics = TextRenderer::Metrics(mFont);
    return SIZE{TextRenderer::Width(mFont, text), metrics.tmHeight};
}

TEXTMETRIC Dc::GetTextMetrics() const {
    return TextRenderer::Metrics(mFont);
}

bool Dc::TextOut(int x, int y, std::string_view text) {
    const TEXTMETRIC metrics = TextRenderer::Metrics(mFont);
    if (mCanvas->Empty()) return true;
    if (mBkMode == OPAQUE)
        FillBox(*mCanvas, mClip, x, y, TextRenderer::Width(mFont, text), metrics.tmHeight, mBkColor);
    TextRenderer::Draw(*mCanvas, mClip, mFont, x, y + metrics.tmAscent, text, mTextColor);
    return true;
}

int Dc::DrawText(std::string_view text, RECT& rect, unsigned format) {
    const TEXTMETRIC metrics = TextRenderer::Metrics(mFont);
    const std::vector<PrefixedText> lines = ShownLines(text, format);
    const int lineHeight = metrics.tmHeight;
    const int height = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const PrefixedText& line : lines)
            width = std::max(width, TextRenderer::Width(mFont, line.shown));
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        return height;
    }

    if (mCanvas->Empty()) return height;
    std::optional<Region> clip = mClip ? *mClip : Region::CreateRectRgn(0, 0, mCanvas->Width(), mCanvas->Height());
    if (!(format & DT_NOCLIP)) {
        // An upside-down rectangle shows nothing.
        const Region box = rect.right > rect.left && rect.bottom > rect.top ? Region::CreateRectRgnIndirect(rect)
                                                                            : Region();
        Region inside;
        inside.CombineRgn(*clip, box, RGN_AND);
        clip = std::move(inside);
    }

    int y = rect.top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect.bottom - height;
    for (const PrefixedText& line : lines) {
        const int lineWidth = TextRenderer::Width(mFont, line.shown);
        int x = rect.left;
        if (format & DT_CENTER) x = rect.left + (rect.right - rect.left - lineWidth) / 2;
        if (format & DT_RIGHT) x = rect.right - lineWidth;
        if (mBkMode == OPAQUE) FillBox(*mCanvas, clip, x, y, lineWidth, lineHeight, mBkColor);
        TextRenderer::Draw(*mCanvas, clip, mFont, x, y + metrics.tmAscent, line.shown, mTextColor);
        if (!(format & DT_HIDEPREFIX)) {
            // The prefix underline: the row just under the baseline, the width of the character.
            for (std::size_t index : line.underlined) {
                const std::string_view shown = line.shown;
                const int left = x + TextRenderer::Width(mFont, shown.substr(0, index));
                const int charWidth = TextRenderer::Width(mFont, shown.substr(index, CharLength(shown, index)));
                FillBox(*mCanvas, clip, left, y + metrics.tmAscent, charWidth, 1, mTextColor);
            }
        }
        y += lineHeight;
    }
    return height;
}

} // namespace kestrin::gdi
