/*
 * Paints a hosted button in one exact mix of flags and compares its pixels. PaintFlags sets the
 * public properties first, then writes the private ones through btTestAccess. ExpectLooks runs
 * every case on one shared host.
 */
#include "tests/controls/button/StyleFlags.h"
#include "tests/controls/button/btTestAccess.h"

namespace kestrin::testing_support {

gdi::Canvas PaintFlags(HostedButton& hosted, const Flags& flags) {
    hosted.Form().SetUserMode(flags.userMode);
    bt& b = hosted.Button();
    b.ButtonStyle(flags.style);
    b.Caption(flags.caption);
    b.Enabled(flags.enabled);
    b.CheckBoxMode(flags.checked);
    // Value is only kept in check-box mode, so CheckBoxMode has to be set before it.
    b.Value(flags.checked);
    // The view is const, but that only fixes the reference bindings, so the writes below still
    // reach the button. They come after the setters because CheckBoxMode(false) resets mState to
    // 0.
    const btTestAccess inside = Inside(b);
    inside.mState = flags.state;
    inside.mHasFocus = flags.focus;
    inside.mDisplayAsDefault = flags.isDefault;
    inside.mParentActive = flags.parentActive;
    inside.mHover = flags.hover;
    inside.mLeftDown = flags.leftDown;
    b.Redraw();
    return b.Canvas();
}

void ExpectLooks(int width, int height, const std::vector<LookCase>& cases) {
    HostedButton hosted(width, height);
    for (const LookCase& c : cases)
        EXPECT_TRUE(PixelsMatch(PaintFlags(hosted, c.look), c.pixels, c.name));
}

} // namespace kestrin::testing_support
