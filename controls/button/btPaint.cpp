// bt painting: the paint entry Redraw, the window shape, the per-style colours, and the caption and
// picture step every style ends with.
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/CaptionLayout.h"
#include "controls/button/bt.h"

#include <array>
#include <vector>

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

// What choosing a style resets, and the shape it gives the window. corner 0 is a plain rectangle,
// otherwise a rounded rectangle on a corner x corner ellipse. faceShift lightens the face colour.
struct StyleTraits {
    int corner;
    std::uint32_t face;
    float faceShift;
    bool showFocusRect;
};

constexpr std::uint32_t kButtonFace = gdi::SystemColor(gdi::COLOR_BTNFACE);

constexpr std::array<StyleTraits, 16> kStyles{{
    {0, kButtonFace, 0.0f, true},               // 0 Standard
    {0, kButtonFace, 0.0f, true},               // 1 Flat
    {3, gdi::RGB(236, 235, 231), 0.0f, false},  // 2 OutlinedGradient
    {4, kButtonFace, 0.0f, false},              // 3 GlossyHover
    {3, gdi::RGB(212, 212, 212), 0.06f, false}, // 4 Beveled
    {0, gdi::RGB(0, 109, 170), 0.0f, true},     // 5 DropShadow
    {3, gdi::RGB(213, 214, 225), 0.0f, true},   // 6 SoftGloss
    {0, gdi::RGB(173, 209, 255), 0.0f, false},  // 7 GlassBar
    {3, kButtonFace, 0.0f, false},              // 8 HoverHighlight
    {0, kButtonFace, 0.0f, false},              // 9 Toolbar
    {4, gdi::RGB(173, 209, 255), 0.0f, false},  // 10 TopBand
    {0, kButtonFace, 0.0f, false},              // 11 PopUp
    {0, kButtonFace, 0.0f, false},              // 12 HoverFlat
    {0, gdi::RGB(202, 225, 252), 0.0f, false},  // 13 VerticalGradient
    {18, gdi::RGB(208, 208, 208), 0.0f, false}, // 14 PixelMapped
    {0, gdi::RGB(167, 202, 230), 0.0f, true},   // 15 HorizontalGradient
}};

constexpr int kDropShadow = 5;

const StyleTraits* TraitsOf(std::int32_t style) {
    return style >= 0 && style < static_cast<std::int32_t>(kStyles.size())
               ? &kStyles[static_cast<std::size_t>(style)]
               : nullptr;
}

using Renderer = void (bt::*)(int);

// The renderer of each style; a style whose renderer is not built draws only its caption and picture.
Renderer RendererOf(std::int32_t style) {
    switch (style) {
    case 0:
    case 1:
    case 11:
    case 12:
        return &bt::DrawClassic;
    case 2:
        return &bt::DrawOutlinedGradient;
    case 3:
        return &bt::DrawGlossyHover;
    case 4:
        return &bt::DrawBeveled;
    case 5:
        return &bt::DrawDropShadow;
    case 6:
        return &bt::DrawSoftGloss;
    case 7:
        return &bt::DrawGlassBar;
    case 8:
        return &bt::DrawHoverHighlight;
    case 9:
        return &bt::DrawToolbar;
    case 10:
        return &bt::DrawTopBand;
    case 13:
        return &bt::DrawVerticalGradient;
    case 14:
        return &bt::DrawPixelMapped;
    case 15:
        return &bt::DrawHorizontalGradient;
    default:
        return nullptr;
    }
}

int TypeOf(const bt::PicturePtr& picture) {
    return picture ? picture->Type : gdi::vbPicTypeNone;
}

// The picture for the state at (px, py), mPicWidth x mPicHeight: icons scaled, bitmaps cut to that size
// (and keyed on MaskColor when asked); greyed from P alone when the button is disabled.
void DrawPicture(bt& b, gdi::Picture& P, gdi::Picture& hover, int px, int py, int state) {
    if (P.Type != gdi::vbPicTypeIcon && P.Type != gdi::vbPicTypeBitmap) return;
    gdi::Dc& dc = b.hDC();
    const int pw = b.mPicWidth, ph = b.mPicHeight;
    if (!b.mEnabled) {
        b.DrawGreyPicture(dc, P, px, py, pw, ph);
        return;
    }
    const bool checked = b.mCheckBoxMode && b.mValue;
    gdi::Picture* forState = state == 0 ? &P : (state == 1 || state == 2) ? &hover : nullptr;
    if (P.Type == gdi::vbPicTypeIcon) {
        if (forState) dc.DrawIconEx(px, py, *forState, pw, ph, gdi::DI_NORMAL);
        if (checked) dc.DrawIconEx(px, py, hover, pw, ph, gdi::DI_NORMAL);
        return;
    }
    gdi::Picture* selected = checked ? &hover : forState;
    if (!selected) return;
    gdi::Dc memory = gdi::CreateCompatibleDC(&dc);
    memory.SelectObject(&selected->Image);
    if (b.mUseMaskColor)
        dc.TransparentBlt(px, py, pw, ph, memory, 0, 0, pw, ph, b.mMaskColor);
    else
        dc.BitBlt(px, py, pw, ph, memory, 0, 0, gdi::SRCCOPY);
}

// The pixels of `source` as a bottom-up 24-bit DIB described by `header`.
std::vector<std::uint8_t> ReadDib(gdi::Dc& memory, const gdi::Canvas& source, gdi::BITMAPINFOHEADER& header) {
    std::vector<std::uint8_t> bits(header.biSizeImage, 0);
    memory.GetDIBits(source, 0, static_cast<unsigned>(header.biHeight), bits.data(), header);
    return bits;
}

void GreyEveryPixel(std::vector<std::uint8_t>& bits, int width, int height, int stride) {
    for (int row = 0; row < height; ++row) {
        std::uint8_t* p = bits.data() + static_cast<std::size_t>(row) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            const auto g = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = g;
        }
    }
}

} // namespace

void bt::Redraw() {
    Cls();
    mHeight = ScaleHeight();
    mWidth = ScaleWidth();
    mClientRect = {0, 0, mWidth, mHeight};
    // Styles 0, 3 and 9 draw their own checked look; the others show a checked button pressed.
    if (mCheckBoxMode && mButtonStyle != 0 && mButtonStyle != 3 && mButtonStyle != 9 && mValue) mState = 2;
    if (const Renderer renderer = RendererOf(mButtonStyle)) (this->*renderer)(mState);
    DrawCaptionAndPicture(mState);
    Refresh();
}

void bt::BuildRegion() {
    const StyleTraits* traits = TraitsOf(mButtonStyle);
    const int corner = traits ? traits->corner : 0;
    mRegion = corner ? gdi::Region::CreateRoundRectRgn(0, 0, mWidth + 1, mHeight + 1, corner, corner)
                     : gdi::Region::CreateRectRgn(0, 0, ScaleWidth(), ScaleHeight());
    Surface().SetRegion(mRegion);
}

void bt::SetStyleColors() {
    const StyleTraits* traits = TraitsOf(mButtonStyle);
    if (traits) {
        const COLORREF face = TranslateColor(traits->face);
        mBackColor = traits->faceShift != 0.0f ? ShiftColor(face, traits->faceShift) : face;
    }
    if (mButtonStyle == kDropShadow)
        mForeColor = gdi::RGB(255, 255, 255);
    else
        mForeColor = TranslateColor(gdi::SystemColor(gdi::COLOR_BTNTEXT));
    mShowFocusRect = traits && traits->showFocusRect;
}

void bt::DrawCaptionAndPicture(int state) {
    mWidth = ScaleWidth();
    mHeight = ScaleHeight();
    const PicturePtr P = mPicture;
    PicturePtr Q = mPictureHover;

    switch (mPictureSize) {
    case 0:
        mPicWidth = P ? gdi::HimetricToPixels(P->Width) : 0;
        mPicHeight = P ? gdi::HimetricToPixels(P->Height) : 0;
        break;
    case 1:
        mPicWidth = mPicHeight = 16;
        break;
    case 2:
        mPicWidth = mPicHeight = 24;
        break;
    case 3:
        mPicWidth = mPicHeight = 32;
        break;
    default:
        break;
    }
    if (TypeOf(Q) != TypeOf(P)) Q = P;

    CaptionLayout::Input in;
    in.width = in.surfaceWidth = mWidth;
    in.height = in.surfaceHeight = mHeight;
    in.textWidth = RoundHalfEven(TextWidth(mCaption));
    in.textHeight = RoundHalfEven(TextHeight(mCaption));
    in.picWidth = mPicWidth;
    in.picHeight = mPicHeight;
    in.hasPicture = P != nullptr;
    in.pictureAlign = mPictureAlign;
    in.captionAlign = mCaptionAlign;
    in.hasAccessKey = !AccessKeys().empty();
    in.buttonStyle = mButtonStyle;
    in.state = state;
    const CaptionLayout layout = CaptionLayout::Compute(in);
    mPicWidth = layout.pw;
    mPicHeight = layout.ph;
    mCaptionRect = layout.captionRect;

    if (P) DrawPicture(*this, *P, Q ? *Q : *P, layout.px, layout.py, state);

    gdi::Dc& dc = hDC();
    dc.SetTextColor(TranslateColor(mEnabled ? mForeColor : gdi::SystemColor(gdi::COLOR_GRAYTEXT)));
    // The caption lies on the face drawn by the style: its box is never filled.
    dc.SetBkMode(gdi::TRANSPARENT);
    // Captions are Unicode throughout, so the wide and the code-page paths draw the same text.
    gdi::RECT rect = mCaptionRect;
    dc.DrawText(mCaption, rect, gdi::DT_SINGLELINE);
}

// A bitmap becomes an opaque grey copy; an icon keeps its transparent parts. The whole picture is scaled
// to width x height (-1: its own size).
bool bt::DrawGreyPicture(gdi::Dc& hDC, const gdi::Picture& handle, int x, int y, int width, int height) {
    const gdi::Canvas& source = handle.Image;
    const int w = source.Width(), h = source.Height();
    if (w <= 0 || h <= 0) return false;
    const int stride = gdi::DibStride(w, 24);
    gdi::BITMAPINFOHEADER header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(h);
    if (width == -1) width = w;
    if (height == -1) height = h;

    gdi::Dc memory = gdi::CreateCompatibleDC(&hDC);
    std::vector<std::uint8_t> grey = ReadDib(memory, source, header);
    GreyEveryPixel(grey, w, h, stride);
    // White where an icon is transparent, black where it is opaque; a bitmap is opaque throughout.
    std::vector<std::uint8_t> mask = handle.Type == gdi::vbPicTypeIcon
                                         ? ReadDib(memory, handle.Mask, header)
                                         : std::vector<std::uint8_t>(grey.size(), 0);
    hDC.StretchDIBits(x, y, width, height, 0, 0, w, h, mask.data(), header, gdi::DIB_RGB_COLORS, gdi::SRCAND);
    return hDC.StretchDIBits(x, y, width, height, 0, 0, w, h, grey.data(), header, gdi::DIB_RGB_COLORS,
                             gdi::SRCPAINT) != 0;
}

} // namespace kestrin
