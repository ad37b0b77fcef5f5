// Painting of the progress bar: RedrawBar, the theme palette and the two public gradient methods.

#include "controls/progressbar/BarText.h"
#include "controls/progressbar/uo.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Rounding.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kestrin {

using gdi::RoundHalfEven;

// Everything is drawn again from the properties; a step that cannot be done is left out and the
// next one runs.
void uo::RedrawBar() {
    const double width = ScaleWidth();
    const double height = ScaleHeight();
    const int right = RoundHalfEven(width);
    const int bottom = RoundHalfEven(height);

    Surface().SetRegion(gdi::Region::CreateRoundRectRgn(0, 0, right, bottom, mRoundedValue, mRoundedValue));

    // The fraction is Value / Max: Min plays no part in it.
    double percent = 0;
    int fill = 0;
    if (mMax >= 1) {
        percent = 100.0 * mValue / mMax;
        fill = RoundHalfEven((mOrientations == Vertical ? height : width) * percent / 100);
    }

    ApplyTheme();
    if (!mEnabled) {
        for (Colour& colour : mPalette)
            colour = progressbar::ToGrey(colour);
    }
    Cls();
    DrawBands(right, bottom, fill);
    DrawOutline(RoundHalfEven(width - 1), RoundHalfEven(height - 1));

    switch (mTextStyle) {
    case progressbar::ValueText:
        PrintBarText(std::to_string(mValue), mTextAlignment);
        break;
    case progressbar::PercentText:
        PrintBarText(progressbar::FormatPercent(percent), mTextAlignment);
        break;
    case progressbar::CustomText:
        PrintBarText(mText, mTextAlignment);
        break;
    default:
        break;
    }
    Refresh();
}

void uo::ApplyTheme() {
    progressbar::FillThemePalette(mTheme, mPBSCustomeColor1, mPBSCustomeColor2, mPalette);
}

// Two background bands over the whole bar, then two fill bands over its filled part: the upper and
// lower halves shaded downwards for a horizontal bar, the left and right halves shaded rightwards
// for a vertical one (which fills from the top edge down).
void uo::DrawBands(int right, int bottom, int fill) {
    gdi::Dc& dc = hDC();
    const auto& p = mPalette;
    if (mOrientations == Horizontal) {
        const int h2 = RoundHalfEven(ScaleHeight() / 2.0);
        GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_V, p[0], p[2], 0, 0, right, h2);
        GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_V, p[4], p[6], 0, h2, right, bottom);
        if (mValue >= 1) {
            GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_V, p[8], p[10], 0, 0, fill, h2);
            GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_V, p[12], p[14], 0, h2, fill, bottom);
        }
    } else if (mOrientations == Vertical) {
        const int w2 = RoundHalfEven(ScaleWidth() / 2.0);
        GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_H, p[0], p[2], 0, 0, w2, bottom);
        GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_H, p[4], p[6], w2, 0, right, bottom);
        if (mValue >= 1) {
            GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_H, p[8], p[10], 0, 0, w2, fill);
            GradientTwoColour(dc, gdi::GRADIENT_FILL_RECT_H, p[12], p[14], w2, 0, right, fill);
        }
    }
}

void uo::DrawOutline(int right, int bottom) {
    gdi::Dc& dc = hDC();
    const gdi::Pen pen = dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, mPalette[16]));
    const gdi::Brush brush = dc.SelectObject(gdi::NullBrush());
    dc.RoundRect(0, 0, right, bottom, mRoundedValue, mRoundedValue);
    dc.SelectObject(brush);
    dc.SelectObject(pen);
}

void uo::GradientTwoColour(gdi::Dc& hDc, std::int32_t Direction, Colour StartColor, Colour EndColor,
                           std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height) {
    const gdi::TRIVERTEX vertices[2] = {gdi::VertexOf(Left, Top, StartColor),
                                        gdi::VertexOf(Width, Height, EndColor)};
    const gdi::GRADIENT_RECT rect{0, 1};
    hDc.GradientFill(vertices, 2, &rect, 1, static_cast<std::uint32_t>(Direction));
}

void uo::DrawGradientFourColour(gdi::Dc& ObjectHDC, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height, Colour TopLeftColour, Colour TopRightColour,
                                Colour BottomLeftColour, Colour BottomRightColour) {
    if (Width <= 0 || Height <= 0) return;
    using progressbar::InterpolateColours;
    using progressbar::ToRecord;
    const auto leftColumn = InterpolateColours(Height, ToRecord(TopLeftColour), ToRecord(BottomLeftColour));
    const auto rightColumn =
        InterpolateColours(Height, ToRecord(TopRightColour), ToRecord(BottomRightColour));

    gdi::BITMAPINFOHEADER header;
    header.biWidth = Width;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = gdi::BI_RGB;
    // The whole padded scan line, so that a width that is not a multiple of four reads no further
    // than the buffer.
    std::vector<std::uint8_t> rowBuffer(static_cast<std::size_t>(gdi::DibStride(Width, 24)));
    for (int y = 0; y < Height; ++y) {
        const auto row = InterpolateColours(Width, leftColumn[y], rightColumn[y]);
        std::memcpy(rowBuffer.data(), row.data(), static_cast<std::size_t>(Width) * 3);
        ObjectHDC.SetDIBitsToDevice(Left, Top + y, Width, 1, 0, 0, 0, 1, rowBuffer.data(), header,
                                    gdi::DIB_RGB_COLORS);
    }
}

} // namespace kestrin
