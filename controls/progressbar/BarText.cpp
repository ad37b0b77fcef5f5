/*
 * Placement and print recipes for the bar's text. Alignments 1..9 run down three columns of three,
 * and TextPosition moves x only for the centre or right column and y only for the middle or bottom
 * row. EffectDraws hands out fixed tables.
 */
#include "controls/progressbar/BarText.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/gdi/Rounding.h"

namespace kestrin::progressbar {

namespace {

using gdi::RoundHalfEven;

// clang-format off
constexpr std::array<EffectDraw, 1> kPlain = {{{0, 0, Ink::Text}}};
// Effect colour up and to the left, grey down and to the right, and the text printed last over
// both.
constexpr std::array<EffectDraw, 3> kEmbossed = {{{-1, -1, Ink::Effect}, {1, 1, Ink::Grey}, {0, 0, Ink::Text}}};
// The grey copy sits straight to the left, not up and to the left.
constexpr std::array<EffectDraw, 3> kEngraved = {{{1, 1, Ink::Effect}, {-1, 0, Ink::Grey}, {0, 0, Ink::Text}}};
constexpr std::array<EffectDraw, 5> kOutline = {{{1, 0, Ink::Effect}, {-1, 0, Ink::Effect}, {0, -1, Ink::Effect},
                                                 {0, 1, Ink::Effect}, {0, 0, Ink::Text}}};
constexpr std::array<EffectDraw, 2> kShadow = {{{1, 1, Ink::Effect}, {0, 0, Ink::Text}}};
// clang-format on

bool InColumn(int alignment, int first) {
    // first is a column's top value: CenterTop (4) covers 4..6.
    return alignment >= first && alignment < first + 3;
}
bool InRow(int alignment, int row) {
    // (alignment - 1) % 3 is 0 for top, 1 for middle and 2 for bottom; RightBottom (9) gives 8 % 3
    // = 2.
    return alignment >= LeftTop && alignment <= RightBottom && (alignment - 1) % 3 == row;
}

} // namespace

bool AlignmentUsesTextWidth(int alignment) {
    return InColumn(alignment, CenterTop) || InColumn(alignment, RightTop);
}

bool AlignmentUsesTextHeight(int alignment) {
    return InRow(alignment, 1) || InRow(alignment, 2);
}

TextPoint TextPosition(int alignment, double width, double height, double textWidth, double textHeight) {
    if (alignment < LeftTop || alignment > RightBottom) return {};
    TextPoint point{1, 0};
    // Width 100 and text width 30 give 50 - 15 - 1 = 34; the right column below gives 100 - 30 - 3
    // = 67.
    if (InColumn(alignment, CenterTop)) point.x = RoundHalfEven(width / 2 - textWidth / 2 - 1);
    if (InColumn(alignment, RightTop)) point.x = RoundHalfEven(width - textWidth - 3);
    if (InRow(alignment, 1)) point.y = RoundHalfEven(height / 2 - textHeight / 2 - 1);
    if (InRow(alignment, 2)) point.y = RoundHalfEven(height - textHeight - 1);
    return point;
}

std::span<const EffectDraw> EffectDraws(int effect) {
    switch (effect) {
    case Plain:
        return kPlain;
    case Embossed:
        return kEmbossed;
    case Engraved:
        return kEngraved;
    case Outline:
        return kOutline;
    case Shadow:
        return kShadow;
    default:
        return {};
    }
}

std::string FormatPercent(double percent) {
    char buffer[32];
    // %.15g drops trailing zeros: 50 prints as 50 and 100 / 3 as 33.3333333333333; a tiny value
    // such as 1e-20 switches to an exponent, which is then upper-cased to 1E-20.
    std::snprintf(buffer, sizeof buffer, "%.15g", percent);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text + "%";
}

} // namespace kestrin::progressbar
