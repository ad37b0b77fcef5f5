// The glyphs of the canvas's text, from GDI: drawn white on black into a DIB section, then copied
// into the canvas as coverage in the text's colour, so the canvas keeps its own rules
// (nothing drawn behind the glyphs, only pixels inside the clip change).

#include "platform/file/Utf8.h"
#include "platform/gdi/TextRenderer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/win32/Dib.h"
#include "platform/gdi/win32/FontHandle.h"

namespace kestrin::gdi {

namespace {

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = file::Utf8::ToUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

// A memory DC with the GDI font of a Font selected, kept for the fonts in use: creating the font
// is the dearest part of drawing a caption.
struct GdiFont {
    Font font;
    HFONT handle = nullptr;
    HDC dc = nullptr;
    TEXTMETRICW metrics{};

    explicit GdiFont(const Font& f) : font(f) {
        handle = CreateFontHandle(f);
        dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, handle);
        GetTextMetricsW(dc, &metrics);
    }
    ~GdiFont() {
        DeleteDC(dc);
        DeleteObject(handle);
    }
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;
};

GdiFont& GdiFontFor(const Font& font) {
    static std::vector<std::unique_ptr<GdiFont>> cache;
    for (const auto& entry : cache)
        if (entry->font == font) return *entry;
    constexpr std::size_t kMaxFonts = 16;
    if (cache.size() == kMaxFonts) cache.erase(cache.begin());
    cache.push_back(std::make_unique<GdiFont>(font));
    return *cache.back();
}

::SIZE Extent(const GdiFont& f, const std::wstring& text) {
    ::SIZE size{0, 0};
    GetTextExtentPoint32W(f.dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// A white-on-black picture of the text in a top-down 32-bit DIB section.
class GlyphPicture {
  public:
    GlyphPicture(GdiFont& f, const std::wstring& text, int margin) {
        width_ = Extent(f, text).cx + 2 * margin;
        height_ = f.metrics.tmHeight;
        const BITMAPINFO info = TopDownDib(width_, height_);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(f.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap_) return;
        pixels_ = static_cast<const std::uint32_t*>(bits);
        HGDIOBJ old = SelectObject(f.dc, bitmap_);
        SetBkMode(f.dc, TRANSPARENT);
        SetTextColor(f.dc, 0xFFFFFF);
        SetTextAlign(f.dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        TextOutW(f.dc, margin, 0, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
        SelectObject(f.dc, old);
    }
    ~GlyphPicture() {
        if (bitmap_) DeleteObject(bitmap_);
    }
    GlyphPicture(const GlyphPicture&) = delete;
    GlyphPicture& operator=(const GlyphPicture&) = delete;

    bool Valid() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether the glyphs cover the pixel (the fonts are drawn without antialiasing).
    bool Covered(int x, int y) const { return (pixels_[static_cast<std::size_t>(y) * width_ + x] & 0x80) != 0; }

  private:
    HBITMAP bitmap_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

HFONT CreateFontHandle(const Font& font) {
    // Negative: the em's height (the character height), not the cell's.
    return CreateFontW(-std::max(1, font.PixelSize()), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic,
                       font.Underline, font.Strikethrough, static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.Name).c_str());
}

TEXTMETRIC TextRenderer::Metrics(const Font& font) {
    const TEXTMETRICW& m = GdiFontFor(font).metrics;
    return TEXTMETRIC{static_cast<int>(m.tmHeight), static_cast<int>(m.tmAscent), static_cast<int>(m.tmDescent),
                      static_cast<int>(m.tmAveCharWidth), static_cast<int>(m.tmMaxCharWidth)};
}

int TextRenderer::Width(const Font& font, std::string_view text) {
    return static_cast<int>(Extent(GdiFontFor(font), Wide(text)).cx);
}

void TextRenderer::Draw(Canvas& canvas, const std::optional<Region>& clip, const Font& font, int x, int baseline,
                        std::string_view text, COLORREF color) {
    GdiFont& f = GdiFontFor(font);
    if (canvas.Empty() || text.empty()) return;
    // Italic glyphs reach past their advance on both sides.
    const int margin = static_cast<int>(f.metrics.tmHeight) / 2 + 1;
    const GlyphPicture glyphs(f, Wide(text), margin);
    if (!glyphs.Valid()) return;
    const int left = x - margin;
    const int top = baseline - static_cast<int>(f.metrics.tmAscent);
    const std::uint32_t pixel = Canvas::ToNative(color);
    for (int gy = 0; gy < glyphs.Height(); ++gy) {
        const int cy = top + gy;
        if (cy < 0 || cy >= canvas.Height()) continue;
        std::uint32_t* row = canvas.Row(cy);
        for (int gx = 0; gx < glyphs.Width(); ++gx) {
            const int cx = left + gx;
            if (cx < 0 || cx >= canvas.Width() || !glyphs.Covered(gx, gy)) continue;
            if (clip && !clip->PtInRegion(cx, cy)) continue;
            row[cx] = pixel;
        }
    }
}

} // namespace kestrin::gdi
