#include "tests/controls/button/StyleFlags.h"

namespace kestrin::testing_support {

gdi::Canvas PaintFlags(HostedButton& hosted, const Flags& flags) {
    hosted.Form().SetUserMode(flags.userMode);
    bt& b = hosted.Button();
    b.ButtonStyle(flags.style);
    b.Caption(flags.caption);
    b.Enabled(flags.enabled);
    b.CheckBoxMode(flags.checked);
    b.Value(flags.checked);
    b.mState = flags.state;
    b.mHasFocus = flags.focus;
    b.mDisplayAsDefault = flags.isDefault;
    b.mParentActive = flags.parentActive;
    b.mHover = flags.hover;
    b.mLeftDown = flags.leftDown;
    b.Redraw();
    return b.Canvas();
}

void ExpectLooks(int width, int height, const std::vector<LookCase>& cases) {
    HostedButton hosted(width, height);
    for (const LookCase& c : cases)
        EXPECT_TRUE(PixelsMatch(PaintFlags(hosted, c.look), c.pixels, c.name));
}

} // namespace kestrin::testing_support
