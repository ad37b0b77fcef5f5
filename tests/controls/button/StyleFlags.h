#pragma once

#include <string>
#include <vector>

#include "tests/controls/button/ButtonSheet.h"
#include "tests/support/PixelExpect.h"

namespace kestrin::testing_support {

using test::PixelsMatch;
using test::Px;

// Every flag that makes up a look, for the combinations the plain looks leave out: hot with the focus,
// checked and held down, focused in an inactive window or in a designer, and so on.
struct Flags {
    int style = 0;
    int state = 0; // mState: 0 normal, 1 hot, 2 down
    bool enabled = true;
    bool checked = false; // CheckBoxMode on and Value true
    bool focus = false;
    bool isDefault = false;
    bool parentActive = true;
    bool hover = false;
    bool leftDown = false;
    bool userMode = true; // false: the form is being laid out, not run
    std::string caption{};
};

// Sets the style first (so the colours are the style's own), then the flags, repaints through Redraw
// and returns a copy of the surface.
gdi::Canvas PaintFlags(HostedButton& hosted, const Flags& flags);

// One named look and the pixels it shows.
struct LookCase {
    std::string name;
    Flags look;
    std::vector<Px> pixels;
};

// Paints each case on one width x height button and checks its pixels.
void ExpectLooks(int width, int height, const std::vector<LookCase>& cases);

} // namespace kestrin::testing_support
