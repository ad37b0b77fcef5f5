#pragma once

#include "controls/progressbar/BarColours.h"

#include <span>
#include <string>

// Where and how the progress bar puts its one line of text: the nine alignments, the draws of the
// five effects, and the percent text.
namespace kestrin::progressbar {

enum TextAlignment {
    LeftTop = 1,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom
};
enum TextEffect { Hidden = 0, Plain, Embossed, Engraved, Outline, Shadow };
enum TextStyle { NoText = 0, ValueText, PercentText, CustomText };

// The fixed grey of the Embossed and Engraved copies; greying the bar does not change it.
constexpr Colour kEffectGrey = 0x808080;

struct TextPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TextPoint&) const = default;
};

// Only these alignments depend on the text's width (centre and right columns) or height (middle
// and bottom rows); the text is measured only when one of them is asked for.
bool AlignmentUsesTextWidth(int alignment);
bool AlignmentUsesTextHeight(int alignment);

// Top-left corner of the text on a width x height bar; (0, 0) for an alignment outside 1..9.
TextPoint TextPosition(int alignment, double width, double height, double textWidth, double textHeight);

enum class Ink { Effect, Text, Grey };

// One print of the text: offset from the text position and the colour it is printed in.
struct EffectDraw {
    int dx;
    int dy;
    Ink ink;
};

// The prints of an effect in the order they are made, the text itself last; none for Hidden or an
// unknown effect.
std::span<const EffectDraw> EffectDraws(int effect);

// 100 x value / max as the bar shows it: up to 15 significant digits, no trailing zeros, then "%".
std::string FormatPercent(double percent);

} // namespace kestrin::progressbar
