/*
 * Gives each style renderer one starting point: the button's freshly read size, its device context
 * and its BackColor translated to RGB.
 */
#include "controls/button/styles/StyleFrame.h"

#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

StyleFrame BeginStyle(bt& button, bool refreshClientRect) {
    button.mHeight = button.ScaleHeight();
    button.mWidth = button.ScaleWidth();
    if (refreshClientRect) button.mClientRect = {0, 0, button.mWidth, button.mHeight};
    return {button.hDC(), button.mWidth, button.mHeight, ButtonPrimitives::TranslateColor(button.mBackColor)};
}

} // namespace kestrin
