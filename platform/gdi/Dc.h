#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Rect.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextRenderer.h"

namespace kestrin::gdi {

// ---- Drawing objects (values: "deleting" one is letting it go) ----

enum : int { PS_SOLID = 0, PS_NULL = 5 };
struct Pen {
    int Style = PS_SOLID;
    int Width = 1;
    COLORREF Color = RGB(0, 0, 0);
    bool operator==(const Pen&) const = default;
};
inline Pen CreatePen(int style, int width, COLORREF color) {
    return Pen{style, width, color};
}

enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL };
struct Brush {
    int Style = BS_SOLID;
    COLORREF Color = RGB(255, 255, 255);
    bool operator==(const Brush&) const = default;
};
inline Brush CreateSolidBrush(COLORREF color) {
    return Brush{BS_SOLID, color};
}
inline Brush NullBrush() {
    return Brush{BS_NULL, 0};
}
inline Brush GetSysColorBrush(int index) {
    return CreateSolidBrush(GetSysColor(index));
}

// ---- Modes and flags ----

// Drawing modes (ROP2) for pen and brush drawing: LineTo, Rectangle, RoundRect.
enum : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};

// Background modes for text.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Raster operations (ROP3) of BitBlt, StretchDIBits and PatBlt.
enum : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    SRCERASE = 0x00440328,
    NOTSRCCOPY = 0x00330008,
    NOTSRCERASE = 0x001100A6,
    MERGEPAINT = 0x00BB0226,
    PATCOPY = 0x00F00021,
    PATINVERT = 0x005A0049,
    DSTINVERT = 0x00550009,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// DrawEdge edge kinds and sides.
enum : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, // 5
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER, // 10
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, // 6
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,   // 9
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM, // 15
    BF_MIDDLE = 0x800,
    BF_ADJUST = 0x2000,
};

// DrawText formats.
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_HIDEPREFIX = 0x100000,
};

// GradientFill modes and records. A vertex channel is 16 bits: the colour byte times 256.
enum : unsigned { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1 };
using COLOR16 = std::uint16_t;
struct TRIVERTEX {
    int x = 0;
    int y = 0;
    COLOR16 Red = 0;
    COLOR16 Green = 0;
    COLOR16 Blue = 0;
    COLOR16 Alpha = 0;
};
// A vertex at (x, y) of a colour, each channel byte times 256.
inline TRIVERTEX VertexOf(int x, int y, COLORREF color) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(color) << 8),
                     static_cast<COLOR16>(GetGValue(color) << 8),
                     static_cast<COLOR16>(GetBValue(color) << 8),
                     0};
}
struct GRADIENT_RECT {
    std::uint32_t UpperLeft = 0;
    std::uint32_t LowerRight = 1;
};

// Device-independent bitmaps: 24- or 32-bit BI_RGB, bottom-up when biHeight > 0, top-down
// when negative; rows are padded to a multiple of 4 bytes.
enum : std::uint32_t { BI_RGB = 0, DIB_RGB_COLORS = 0 };
struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = BI_RGB;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
// Bytes of one row of a DIB `width` pixels wide.
constexpr int DibStride(int width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

// DrawIconEx flags.
enum : unsigned { DI_MASK = 1, DI_IMAGE = 2, DI_NORMAL = 3 };

// ---- The device context ----

// A device context on a Canvas: the GDI state (pen, brush, font, text and background colour,
// background mode, drawing mode, current position, clip region) and the drawing primitives,
// named and ordered as the GDI calls. Coordinates are device pixels; everything is clipped to
// the canvas and the clip region.
//
// Text (TextOut, DrawText, GetTextExtent, GetTextMetrics) takes its glyphs from the system's
// font engine (TextRenderer): with the Qt backend a program must create its application object
// before the first text call; tests run it with QT_QPA_PLATFORM=offscreen. Without one, text
// calls throw std::logic_error. Everything else needs no application object.
class Dc {
  public:
    // A device context drawing on `canvas`, which must outlive it.
    explicit Dc(Canvas& canvas);
    // A memory device context: it draws on its selected bitmap, a 1 x 1 one until another is
    // selected (CreateCompatibleDC).
    Dc();
    Dc(Dc&&) noexcept;
    Dc& operator=(Dc&&) noexcept;
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;
    ~Dc();

    Canvas& Surface() { return *mCanvas; }
    const Canvas& Surface() const { return *mCanvas; }

    // ---- State ----
    Pen SelectObject(const Pen& pen);
    Brush SelectObject(const Brush& brush);
    Font SelectObject(const Font& font);
    // Selects a bitmap into a memory device context; returns the previous one. nullptr gives
    // back the initial 1 x 1 bitmap.
    Canvas* SelectObject(Canvas* bitmap);
    const Pen& GetCurrentPen() const { return mPen; }
    const Brush& GetCurrentBrush() const { return mBrush; }
    const Font& GetCurrentFont() const { return mFont; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return mTextColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return mBkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return mBkMode; }
    int SetROP2(int mode);
    int GetROP2() const { return mRop2; }

    // Clip region in device pixels; nullptr removes it. Returns false for an empty clip.
    bool SelectClipRgn(const Region* region);
    bool IntersectClipRect(int left, int top, int right, int bottom);
    RECT GetClipBox() const;

    // ---- Pixels and lines ----
    // Sets a pixel regardless of the drawing mode; returns the colour set, or CLR_INVALID
    // outside the surface or the clip.
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    bool MoveTo(int x, int y, POINT* previous = nullptr);
    POINT GetCurrentPosition() const { return mPosition; }
    // A line from the current position to (x, y) in the pen, the end point not painted; the
    // pixels follow the diamond rule: one pixel a column (a row for steep lines), and a line
    // passing half-way between two pixels lights the upper (for steep lines the left) one.
    bool LineTo(int x, int y);

    // ---- Rectangles ----
    // Fills [left, right) x [top, bottom) with the brush; ignores the drawing mode.
    bool FillRect(const RECT& rect, const Brush& brush);
    // A one-pixel border just inside the rectangle, in the brush.
    bool FrameRect(const RECT& rect, const Brush& brush);
    bool FillRgn(const Region& region, const Brush& brush);
    // Outline in the pen on the pixels [left, right - 1] x [top, bottom - 1], interior in the
    // brush (nothing with a null brush), both through the drawing mode.
    bool Rectangle(int left, int top, int right, int bottom);
    // As Rectangle with corners cut on an ellipseWidth x ellipseHeight ellipse (rule in Region.h).
    bool RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    // Edges in the 3-D system colours, a one-pixel band each: the outer band on the rectangle's
    // border, the inner one inside it (an inner edge alone takes the outer place). Top and left
    // sides are drawn first, so the top-right and bottom-left corners take the bottom/right
    // colour. Raised outer: 3-D light / dark shadow; raised inner: highlight / shadow; sunken
    // outer: shadow / highlight; sunken inner: dark shadow / 3-D light.
    bool DrawEdge(RECT& rect, unsigned edge, unsigned flags);
    // A dotted one-pixel outline just inside the rectangle: pixels with x + y even are inverted
    // (XOR with white), so drawing it twice restores the surface.
    bool DrawFocusRect(const RECT& rect);
    bool PatBlt(int x, int y, int width, int height, std::uint32_t rop);

    // ---- Gradients and bitmaps ----
    // Rectangle gradients between two vertices, the rectangle [left, right) x [top, bottom)
    // they span: column (row for RECT_V) i of n takes (c1 * (n - i) + c2 * i) / n of each 16-bit
    // channel, whose high byte is the colour. The first column has the first colour; the last one
    // stops a step short of the second. Returns false for other modes or bad vertex indices.
    bool GradientFill(const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* mesh,
                      std::uint32_t meshCount, std::uint32_t mode);
    // Copies scan lines [startScan, startScan + scanLines) of a DIB, unscaled; (xSrc, ySrc) is the
    // lower-left corner of the source rectangle for a bottom-up DIB. Returns the lines copied.
    int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc, unsigned startScan,
                          unsigned scanLines, const void* bits, const BITMAPINFOHEADER& header,
                          unsigned usage = DIB_RGB_COLORS);
    // Stretches the source rectangle of a DIB to the destination rectangle with a raster
    // operation; destination pixel i takes source pixel i * srcWidth / destWidth (rounded down)
    // of the rectangle, and likewise for rows. Returns the number of source lines, 0 on failure
    // (including negative, that is mirroring, sizes).
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFOHEADER& header, unsigned usage,
                      std::uint32_t rop);
    // Reads scan lines of `bitmap` as a 24- or 32-bit DIB (header.biBitCount and biHeight say
    // which and in what row order). With bits == nullptr, fills in the header (size and image
    // size) only. Returns the lines read.
    int GetDIBits(const Canvas& bitmap, unsigned startScan, unsigned scanLines, void* bits,
                  BITMAPINFOHEADER& header, unsigned usage = DIB_RGB_COLORS) const;
    bool BitBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc, std::uint32_t rop);
    bool StretchBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, std::uint32_t rop);
    // Copies (stretched) leaving out the source pixels of colour `transparent`.
    bool TransparentBlt(int x, int y, int width, int height, const Dc& source, int xSrc, int ySrc,
                        int srcWidth, int srcHeight, COLORREF transparent);
    // Draws an icon (or a bitmap picture) scaled to width x height (0 means its own size):
    // AND with the mask, then XOR with the colour image.
    bool DrawIconEx(int x, int y, const Picture& icon, int width, int height, unsigned flags = DI_NORMAL);

    // ---- Text (UTF-8) ----
    // Width and height of the text in the selected font, "&" counted as a character.
    SIZE GetTextExtent(std::string_view text) const;
    TEXTMETRIC GetTextMetrics() const;
    // Draws the text with its top-left at (x, y) in the text colour; with OPAQUE its box is
    // filled in the background colour first.
    bool TextOut(int x, int y, std::string_view text);
    // Draws text in the rectangle: "&x" underlines x and "&&" shows "&" unless DT_NOPREFIX;
    // clipped to the rectangle unless DT_NOCLIP. DT_CALCRECT only measures (sets right and
    // bottom). Returns the text height.
    int DrawText(std::string_view text, RECT& rect, unsigned format);

  private:
    bool Visible(int x, int y) const;
    // Sets a pixel through the drawing mode.
    void Rop2Pixel(int x, int y, COLORREF color);
    // A pen-sized dot through the drawing mode.
    void PenPixel(int x, int y);
    // Calls fn(x, y, onOutline) for the pixels of a shape that can reach the surface.
    template <class Fn>
    void ForShapePixels(const Region& shape, Fn&& fn);
    // Stretches a source rectangle of `source` to the destination rectangle (nearest pixel)
    // through the raster operation, leaving out source pixels of colour *transparent if given.
    bool StretchFrom(const Canvas& source, int x, int y, int width, int height, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, std::uint32_t rop, const COLORREF* transparent);

    std::unique_ptr<Canvas> mOwnBitmap; // a memory DC's initial bitmap
    Canvas* mCanvas = nullptr;
    std::optional<Region> mClip;
    Pen mPen;
    Brush mBrush;
    Font mFont;
    COLORREF mTextColor = RGB(0, 0, 0);
    COLORREF mBkColor = RGB(255, 255, 255);
    int mBkMode = OPAQUE;
    int mRop2 = R2_COPYPEN;
    POINT mPosition;
};

// A memory device context compatible with `dc` (the screen when nullptr).
inline Dc CreateCompatibleDC(const Dc* = nullptr) {
    return Dc();
}

} // namespace kestrin::gdi
