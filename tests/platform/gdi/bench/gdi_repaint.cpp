// Time of one repaint of a 73 x 21 button surface, the size of the main window's buttons:
// clear, two vertical gradients (through a 32-bit DIB, as the button's gradient helper sends
// them, and through GradientFill), six lines, two frames and the caption.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "platform/gdi/Dc.h"

using namespace kestrin::gdi;

namespace {

constexpr int kWidth = 73;
constexpr int kHeight = 21;

// A vertical ramp from c1 to c2 as a bottom-up 32-bit DIB, stretched unscaled onto the surface.
void DibGradient(Dc& dc, int x, int y, int w, int h, COLORREF c1, COLORREF c2) {
    // One 32-bit pixel per cell; the product is taken in size_t rather than int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    const int n = h - 1;
    for (int r = 0; r < h; ++r) {
        // Interpolates linearly from a at row 0 to b at row n = h - 1. A one-row ramp has n = 0
        // and takes the average instead of dividing by zero. For example, a 10-row ramp from 0xE4
        // to 0xDA reaches exactly 0xDA at row 9.
        auto channel = [&](int a, int b) { return n == 0 ? a / 2 + b / 2 : a + r * (b - a) / n; };
        // Packs blue into the low byte, then green, then red, the byte order of a 32-bit DIB
        // pixel; COLORREF instead keeps red lowest.
        const std::uint32_t p = static_cast<std::uint32_t>(channel(GetBValue(c1), GetBValue(c2))) |
                                static_cast<std::uint32_t>(channel(GetGValue(c1), GetGValue(c2))) << 8 |
                                static_cast<std::uint32_t>(channel(GetRValue(c1), GetRValue(c2))) << 16;
        // A positive biHeight makes the DIB bottom-up, so ramp row r is stored in buffer row h - 1
        // - r to appear r rows down on screen.
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(h - 1 - r) * w, w, p); // bottom-up
    }
    BITMAPINFOHEADER header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = 32;
    // Source and destination are both w x h, so the stretch copies without scaling.
    dc.StretchDIBits(x, y, w, h, 0, 0, w, h, pixels.data(), header, DIB_RGB_COLORS, SRCCOPY);
}

void FillGradient(Dc& dc, int x, int y, int w, int h, COLORREF c1, COLORREF c2) {
    // Two vertices span the rectangle from (x, y) to (x + w, y + h), and the colour runs down it.
    const TRIVERTEX v[2] = {VertexOf(x, y, c1), VertexOf(x + w, y + h, c2)};
    const GRADIENT_RECT mesh{0, 1};
    dc.GradientFill(v, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

void DrawLine(Dc& dc, int x1, int y1, int x2, int y2, COLORREF c) {
    // Selecting a pen returns the one it replaces. Putting that back leaves the Dc's pen as it was
    // found.
    const Pen previous = dc.SelectObject(CreatePen(PS_SOLID, 1, c));
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(previous);
}

void Repaint(Dc& dc, void (*gradient)(Dc&, int, int, int, int, COLORREF, COLORREF)) {
    // hm = 21 / 2 = 10 is the height of the upper gradient and the row where the lower one starts.
    const int hm = kHeight / 2;
    dc.FillRect({0, 0, kWidth, kHeight}, CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0)));
    gradient(dc, 1, 1, kWidth - 2, hm, RGB(0xE4, 0xF7, 0xFF), RGB(0xDA, 0xF3, 0xFF));
    gradient(dc, 1, hm, kWidth - 2, kHeight - hm - 1, RGB(0xC1, 0xE9, 0xFF), RGB(0xAE, 0xE1, 0xFD));
    for (int i = 0; i < 3; ++i)
        DrawLine(dc, 1, 1 + i, kWidth - 1, 1 + i, RGB(0x71 + 20 * i, 0x9C, 0xB3));
    DrawLine(dc, 1, 1, 1, hm, RGB(0x73, 0xB0, 0xCF));
    DrawLine(dc, kWidth - 2, 1, kWidth - 2, hm, RGB(0x73, 0xB0, 0xCF));
    DrawLine(dc, 2, kHeight - 2, kWidth - 2, kHeight - 2, RGB(0x9C, 0xC7, 0xE0));
    dc.FrameRect({0, 0, kWidth, kHeight}, CreateSolidBrush(RGB(0x1D, 0x41, 0x5C)));
    dc.FrameRect({1, 1, kWidth - 1, kHeight - 1}, CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF)));
    const char* caption = "分割文件";
    const SIZE extent = dc.GetTextExtent(caption);
    // Centres the caption with integer halves. For a 48 x 12 caption the box starts at 36 - 24 =
    // 12 and 10 - 6 = 4, the rectangle BM_Caption73x21 uses.
    RECT r{kWidth / 2 - extent.cx / 2, kHeight / 2 - extent.cy / 2, 0, 0};
    r.right = r.left + extent.cx;
    r.bottom = r.top + extent.cy;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(caption, r, DT_SINGLELINE);
}

struct Surface {
    // canvas is declared before dc, so it exists when the Dc binds to it.
    Canvas canvas{kWidth, kHeight};
    Dc dc{canvas};
    Surface() {
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(Font{});
    }
};

using GradientFn = void (*)(Dc&, int, int, int, int, COLORREF, COLORREF);

void BM_Repaint73x21(benchmark::State& state, GradientFn gradient) {
    Surface s;
    for (auto _ : state) {
        Repaint(s.dc, gradient);
        // Keeps the compiler from discarding the drawing as unused work.
        benchmark::DoNotOptimize(s.canvas.Bits());
    }
}
// Runs the same repaint with each gradient function so the two paths can be compared.
BENCHMARK_CAPTURE(BM_Repaint73x21, DibGradients, DibGradient);
BENCHMARK_CAPTURE(BM_Repaint73x21, GradientFill, FillGradient);

void BM_Caption73x21(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        // Times the caption alone, in the box Repaint computes for a 48 x 12 caption.
        RECT r{12, 4, 60, 16};
        s.dc.DrawText("分割文件", r, DT_SINGLELINE);
        benchmark::DoNotOptimize(s.canvas.Bits());
    }
}
BENCHMARK(BM_Caption73x21);

} // namespace

int main(int argc, char** argv) {
    // Defaults Qt to its offscreen platform so the benchmark runs without a display, but keeps a
    // platform the caller has set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The Qt application object exists for the whole run, before any benchmark draws.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
