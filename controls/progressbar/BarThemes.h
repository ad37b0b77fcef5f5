#pragma once

#include "controls/progressbar/BarColours.h"

#include <array>

namespace kestrin::progressbar {

// The working palette of the bar. Even indices are painted (0/2 and 4/6 the background bands,
// 8/10 and 12/14 the fill bands, 16 the outline); each odd index holds a copy of the one before it.
using Palette = std::array<Colour, 17>;

enum Theme { Amber = 1, Olive, Green, Teal, Indigo, Magenta, Red, SkyBlue, BrightGreen, Custom };

// Fills palette for themes 1..10 and returns true; any other theme leaves it as it was and
// returns false. custom1 is the fill colour and custom2 the background colour of the Custom theme.
bool FillThemePalette(int theme, Colour custom1, Colour custom2, Palette& palette);

} // namespace kestrin::progressbar
