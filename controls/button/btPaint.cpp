// bt painting: the paint entry Redraw and the look it gathers, and what choosing a style or a size
// sets: the window shape, the style's colours and the colour the surface clears to.
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/ButtonStyles.h"
#include "controls/button/bt.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

int TypeOf(const bt::PicturePtr& picture) {
    return picture ? picture->Type : gdi::vbPicTypeNone;
}

} // namespace

void bt::Redraw() {
    Cls();
    mHeight = ScaleHeight();
    mWidth = ScaleWidth();
    mClientRect = {0, 0, mWidth, mHeight};
    const StyleRow* style = StyleOf(mButtonStyle);
    // A checked button is shown pressed, unless its style has a checked look of its own.
    if (mCheckBoxMode && mValue && !(style && style->ownCheckedLook)) mState = 2;
    const ButtonLook look = GatherLook();
    if (style) style->render(hDC(), look);
    DrawCaptionAndPicture(hDC(), look);
    Refresh();
}

ButtonLook bt::GatherLook() {
    ButtonLook look;
    look.style = mButtonStyle;
    look.state = mState;
    look.width = mWidth;
    look.height = mHeight;
    look.enabled = mEnabled;
    look.checked = mCheckBoxMode && mValue;
    look.hover = mHover;
    look.leftDown = mLeftDown;
    look.hasFocus = mHasFocus;
    look.isDefault = mDisplayAsDefault;
    look.parentActive = mParentActive;
    look.showFocusRect = mShowFocusRect;
    look.userMode = Ambient().UserMode();
    look.face = TranslateColor(mBackColor);
    const StyleRow* style = StyleOf(mButtonStyle);
    if (style && style->paintForeColor) mForeColor = style->paintForeColor(look);
    look.caption = TranslateColor(mEnabled ? mForeColor : gdi::SystemColor(gdi::COLOR_GRAYTEXT));
    look.text = mCaption;
    look.picture = mPicture;
    look.hoverPicture = TypeOf(mPictureHover) == TypeOf(mPicture) ? mPictureHover : mPicture;
    look.useMaskColor = mUseMaskColor;
    look.maskColor = mMaskColor;
    look.lastCaptionRect = mCaptionRect;
    look.layout = LayOutCaption();
    return look;
}

// Where the caption and the picture go in this paint; the drawn picture size and the caption
// rectangle are kept for the next paint.
CaptionLayout bt::LayOutCaption() {
    switch (mPictureSize) {
    case 0:
        mPicWidth = mPicture ? gdi::HimetricToPixels(mPicture->Width) : 0;
        mPicHeight = mPicture ? gdi::HimetricToPixels(mPicture->Height) : 0;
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
    CaptionLayout::Input in;
    in.width = in.surfaceWidth = mWidth;
    in.height = in.surfaceHeight = mHeight;
    in.textWidth = RoundHalfEven(TextWidth(mCaption));
    in.textHeight = RoundHalfEven(TextHeight(mCaption));
    in.picWidth = mPicWidth;
    in.picHeight = mPicHeight;
    in.hasPicture = mPicture != nullptr;
    in.pictureAlign = mPictureAlign;
    in.captionAlign = mCaptionAlign;
    in.hasAccessKey = !AccessKeys().empty();
    in.buttonStyle = mButtonStyle;
    in.state = mState;
    const CaptionLayout layout = CaptionLayout::Compute(in);
    mPicWidth = layout.pw;
    mPicHeight = layout.ph;
    mCaptionRect = layout.captionRect;
    return layout;
}

// The size is read afresh, so the shape made when the size changes already has the new size.
void bt::BuildRegion() {
    const StyleRow* style = StyleOf(mButtonStyle);
    const int corner = style ? style->corner : 0;
    const int width = ScaleWidth(), height = ScaleHeight();
    mRegion = corner ? gdi::Region::CreateRoundRectRgn(0, 0, width + 1, height + 1, corner, corner)
                     : gdi::Region::CreateRectRgn(0, 0, width, height);
    Surface().SetRegion(mRegion);
}

void bt::SetStyleColors() {
    const StyleRow* style = StyleOf(mButtonStyle);
    if (style) {
        const COLORREF face = TranslateColor(style->backColor);
        mBackColor = style->backColorShift != 0.0f ? ShiftColor(face, style->backColorShift) : face;
    }
    mForeColor = TranslateColor(style ? style->foreColor : gdi::SystemColor(gdi::COLOR_BTNTEXT));
    mShowFocusRect = style && style->showFocusRect;
}

// What a style leaves unpainted (outside a drop shadow, a capsule's corners) shows the container.
void bt::ClearToContainerColour() {
    const StyleRow* style = StyleOf(mButtonStyle);
    if (style && style->containerBackground) UserControl::SetBackColor(Ambient().BackColor());
}

} // namespace kestrin
