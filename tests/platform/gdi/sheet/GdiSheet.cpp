// Draws every primitive of platform/gdi on one sheet and writes it as PNG (and a copy enlarged
// three times, to look at single pixels): kestrin_gdi_sheet [output.png]

#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"

using namespace kestrin::gdi;

namespace {

constexpr COLORREF kFace = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Leaves the grey text colour selected, so sections that draw text afterwards set their own
// colour.
void Label(Dc& dc, int x, int y, const char* text) {
    dc.SetTextColor(RGB(0x60, 0x60, 0x60));
    dc.TextOut(x, y, text);
}

void Gradient(Dc& dc, int l, int t, int r, int b, COLORREF c1, COLORREF c2, std::uint32_t mode) {
    // The two vertices span (l, t) to (r, b); mode chooses whether the colour runs across or down.
    const TRIVERTEX v[2] = {VertexOf(l, t, c1), VertexOf(r, b, c2)};
    const GRADIENT_RECT mesh{0, 1};
    dc.GradientFill(v, 2, &mesh, 1, mode);
}

void Lines(Dc& dc) {
    Label(dc, 8, 4, "LineTo");
    dc.SelectObject(CreatePen(PS_SOLID, 1, kBlack));
    // End points around a square centred on (43, 40): corners, mid-sides, and a few shallow and
    // steep slopes. Lines in every direction thus start from the same point.
    const POINT ends[] = {{70, 22}, {70, 40}, {70, 58}, {52, 58}, {34, 58}, {16, 58}, {16, 40},
                          {16, 22}, {34, 22}, {52, 22}, {62, 22}, {70, 30}, {24, 58}, {16, 50}};
    for (const POINT& p : ends) {
        // LineTo moves the current position to its end, so each line needs a fresh MoveTo back to
        // the centre.
        dc.MoveTo(43, 40);
        dc.LineTo(p.x, p.y);
    }
}

void Rectangles(Dc& dc) {
    Label(dc, 90, 4, "FillRect FrameRect Rectangle");
    dc.FillRect({90, 22, 120, 40}, CreateSolidBrush(RGB(0x33, 0x66, 0xCC)));
    dc.FrameRect({126, 22, 156, 40}, CreateSolidBrush(RGB(0xCC, 0x33, 0x33)));
    dc.SelectObject(CreatePen(PS_SOLID, 1, kBlack));
    // With the null brush the first Rectangle is outline only and the second is filled yellow. The
    // null brush is then selected again so the RoundRects are outlines.
    dc.SelectObject(NullBrush());
    dc.Rectangle(162, 22, 192, 40);
    dc.SelectObject(CreateSolidBrush(RGB(0xFF, 0xE0, 0x80)));
    dc.Rectangle(198, 22, 228, 40);
    dc.SelectObject(NullBrush());
    Label(dc, 90, 44, "RoundRect 3 4 18");
    dc.RoundRect(90, 60, 130, 80, 3, 3);
    dc.RoundRect(136, 60, 176, 80, 4, 4);
    // The last shape is 73 x 21 with an 18 x 18 corner, the size of the button region in
    // RegionTest.
    dc.RoundRect(182, 60, 255, 81, 18, 18);
}

void Regions(Dc& dc) {
    Label(dc, 270, 4, "round regions (clip)");
    const int sizes[] = {3, 4, 18};
    int x = 270;
    for (int a : sizes) {
        // A round region covers one pixel less than its coordinates, so the 3 and 4 shapes are 40
        // x 21 and the 18 shape is 72 x 21. The fill is 80 wide, and only the clip gives it its
        // shape.
        Region shape = Region::CreateRoundRectRgn(x, 22, x + 41 + (a == 18 ? 32 : 0), 44, a, a);
        dc.SelectClipRgn(&shape);
        dc.FillRect({x, 22, x + 80, 44}, CreateSolidBrush(RGB(0x20, 0x80, 0x40)));
        // The clip is removed before the next shape selects its own region.
        dc.SelectClipRgn(nullptr);
        // Steps 80 past the wider 18 shape and 46 past the others.
        x += a == 18 ? 80 : 46;
    }
}

void Edges(Dc& dc) {
    Label(dc, 8, 88, "DrawEdge 5 4 10, focus, R2_NOT");
    // Three 73 x 21 boxes 80 apart, each filled with the face colour first so its edge is drawn on
    // a known background.
    const unsigned edges[] = {EDGE_RAISED, BDR_RAISEDINNER, EDGE_SUNKEN};
    int x = 8;
    for (unsigned e : edges) {
        RECT r{x, 106, x + 73, 127};
        dc.FillRect(r, CreateSolidBrush(kFace));
        dc.DrawEdge(r, e, BF_RECT);
        x += 80;
    }
    // The focus rectangle sits inside the first box, 4 pixels in from its left and top.
    dc.DrawFocusRect({12, 110, 77, 123});
    Gradient(dc, 248, 106, 330, 127, RGB(0xFF, 0x80, 0x00), RGB(0x00, 0x40, 0xFF), GRADIENT_FILL_RECT_H);
    // R2_NOT inverts the pixels under the line so it shows over the orange-to-blue gradient. Copy
    // mode is restored at once so later drawing is not inverted.
    dc.SetROP2(R2_NOT);
    dc.MoveTo(250, 116);
    dc.LineTo(328, 116);
    dc.SetROP2(R2_COPYPEN);
}

void Gradients(Dc& dc) {
    Label(dc, 340, 88, "GradientFill H V");
    Gradient(dc, 340, 106, 400, 127, RGB(0xFF, 0xFF, 0xFF), RGB(0x30, 0x60, 0xC0), GRADIENT_FILL_RECT_H);
    Gradient(dc, 404, 106, 464, 127, RGB(0xFE, 0xDF, 0x9C), RGB(0xF9, 0xB9, 0x3E), GRADIENT_FILL_RECT_V);
}

// A 16 x 16 test icon: a red ring with a yellow centre on a transparent background.
Picture SampleIcon() {
    Canvas color(16, 16, kBlack);
    Canvas mask(16, 16, RGB(255, 255, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // d is four times the squared distance from the centre (7.5, 7.5), kept in integers by
            // doubling. d <= 225 means within radius 7.5, and d < 100 within radius 5.
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            if (d > 225) continue;
            // A black mask pixel marks the icon as opaque there; the white rest stays transparent.
            mask.SetPixel(x, y, kBlack);
            color.SetPixel(x, y, d < 100 ? RGB(0xFF, 0xE0, 0x00) : RGB(0xD0, 0x20, 0x20));
        }
    return Picture::FromIcon(color, mask);
}

void Bitmaps(Dc& dc) {
    Label(dc, 8, 136, "Icons, grey, TransparentBlt, BitBlt");
    const Picture icon = SampleIcon();
    // The icon is drawn once at its own 16 x 16 size and once stretched to 32 x 32.
    dc.DrawIconEx(8, 154, icon, 16, 16);
    dc.DrawIconEx(30, 154, icon, 32, 32);

    // The disabled look: mask stretched with AND, then the grey image with OR.
    BITMAPINFOHEADER header;
    header.biWidth = 16;
    header.biHeight = 16;
    header.biBitCount = 24;
    // Both buffers are sized by DibStride times 16 rows, the layout GetDIBits fills for a 24-bit
    // header.
    const int stride = DibStride(16, 24);
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(stride * 16));
    std::vector<std::uint8_t> mask(grey.size());
    // The icon's image and its mask are read into buffers of the same layout.
    dc.GetDIBits(icon.Image, 0, 16, grey.data(), header);
    dc.GetDIBits(icon.Mask, 0, 16, mask.data(), header);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = grey.data() + y * stride + x * 3;
            // Replaces each pixel with the plain average of its three channels.
            const std::uint8_t g = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = g;
        }
    // AND with the mask keeps the background where the mask is white and clears it to black where
    // the icon is opaque, and OR then adds the grey image there. The result is right only because
    // the image is black under transparent pixels, as SampleIcon leaves it.
    dc.StretchDIBits(70, 154, 32, 32, 0, 0, 16, 16, mask.data(), header, DIB_RGB_COLORS, SRCAND);
    dc.StretchDIBits(70, 154, 32, 32, 0, 0, 16, 16, grey.data(), header, DIB_RGB_COLORS, SRCPAINT);

    Canvas bitmap(16, 16, RGB(0xE0, 0xE0, 0xE0));
    // This Dc has no surface of its own; it draws into the bitmap selected into it.
    Dc memory;
    memory.SelectObject(&bitmap);
    memory.DrawIconEx(0, 0, icon, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (icon.Mask.GetPixel(x, y) != kBlack) bitmap.SetPixel(x, y, RGB(0xE0, 0xE0, 0xE0));
    dc.TransparentBlt(110, 154, 16, 16, memory, 0, 0, 16, 16, RGB(0xE0, 0xE0, 0xE0));
    // BitBlt copies the same 16 x 16 block with its grey background, for comparison.
    dc.BitBlt(132, 154, 16, 16, memory, 0, 0, SRCCOPY);
}

void Text(Dc& dc) {
    Label(dc, 200, 136, "Text: 宋体 9 pt");
    dc.SetTextColor(kBlack);
    dc.TextOut(200, 154, "分割文件");
    dc.TextOut(256, 154, "退出");
    dc.TextOut(288, 154, "Kestrin文件分割器V1.10");
    RECT prefix{200, 172, 300, 184};
    // Shows an underlined S and a single ampersand.
    dc.DrawText("&Split a&&b", prefix, DT_SINGLELINE);
    dc.SetTextColor(RGB(0x6D, 0x6D, 0x6D));
    RECT grey{300, 172, 420, 184};
    dc.DrawText("合并文件 (grey)", grey, DT_SINGLELINE);
}

// The main window's button: 73 x 21, 3 x 3 round region, two vertical gradients, outer frames,
// caption centred.
void Button(Dc& dc, int x, int y, const char* caption) {
    // The region coordinates are one past the 73 x 21 button, since a round region covers one
    // pixel less in each direction.
    const Region shape = Region::CreateRoundRectRgn(x, y, x + 74, y + 22, 3, 3);
    dc.SelectClipRgn(&shape);
    Gradient(dc, x + 1, y + 1, x + 72, y + 11, RGB(0xFE, 0xFE, 0xFE), RGB(0xF0, 0xF0, 0xF0),
             GRADIENT_FILL_RECT_V);
    Gradient(dc, x + 1, y + 11, x + 72, y + 20, RGB(0xE5, 0xE5, 0xE5), RGB(0xD2, 0xD2, 0xD2),
             GRADIENT_FILL_RECT_V);
    // The dark frame lies on the button's edge and the white frame one pixel inside it. Both are
    // drawn under the clip, so the cut corner pixels stay unpainted.
    dc.FrameRect({x, y, x + 73, y + 21}, CreateSolidBrush(RGB(112, 112, 112)));
    dc.FrameRect({x + 1, y + 1, x + 72, y + 20}, CreateSolidBrush(RGB(255, 255, 255)));
    const SIZE extent = dc.GetTextExtent(caption);
    // Centres the caption on x + 36 and y + 10, the middle of 73 x 21 by integer halves.
    RECT r{x + 36 - extent.cx / 2, y + 10 - extent.cy / 2, 0, 0};
    r.right = r.left + extent.cx;
    r.bottom = r.top + extent.cy;
    dc.SetTextColor(kBlack);
    dc.DrawText(caption, r, DT_SINGLELINE);
    // The clip is removed so later drawing can reach the whole sheet.
    dc.SelectClipRgn(nullptr);
}

Canvas Enlarged(const Canvas& c, int factor) {
    // Each source pixel becomes a factor x factor block, because x / factor maps every enlarged
    // pixel back to its source.
    Canvas big(c.Width() * factor, c.Height() * factor);
    for (int y = 0; y < big.Height(); ++y)
        for (int x = 0; x < big.Width(); ++x)
            big.SetPixel(x, y, c.GetPixel(x / factor, y / factor));
    return big;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The output file defaults to gdi_sheet.png in the working directory.
    const std::string out = argc > 1 ? argv[1] : "gdi_sheet.png";

    // A 480 x 230 sheet holds every section, each drawn at fixed coordinates.
    Canvas sheet(480, 230, kFace);
    Dc dc(sheet);
    // Transparent text and the default font are set once and stay in effect for all sections.
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(Font{});
    Lines(dc);
    Rectangles(dc);
    Regions(dc);
    Edges(dc);
    Gradients(dc);
    Bitmaps(dc);
    Text(dc);
    Label(dc, 8, 190, "73 x 21 buttons");
    Button(dc, 8, 206, "分割文件");
    Button(dc, 90, 206, "退出");

    std::string big = out;
    // Inserts _x3 four characters from the end, in front of a ".png" extension, so gdi_sheet.png
    // gives gdi_sheet_x3.png.
    big.insert(big.size() - 4, "_x3");
    // The enlarged copy is written only if the first save succeeds, and the exit code is 1 if
    // either save fails.
    const bool ok = SavePng(sheet, out) && SavePng(Enlarged(sheet, 3), big);
    std::printf("%s %s and %s\n", ok ? "wrote" : "could not write", out.c_str(), big.c_str());
    return ok ? 0 : 1;
}
