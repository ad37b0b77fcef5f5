// The table of the sixteen button styles, in ButtonStyle order.
#include "controls/button/ButtonStyles.h"

#include <iterator>

namespace kestrin {

// The renderers, one a file under styles/.
void DrawClassic(gdi::Dc& dc, const ButtonLook& look);
// Standard, Flat, PopUp and HoverFlat all use DrawClassic. PopUp and HoverFlat have identical rows
// apart from the name, so only look.style can make them paint differently.
void DrawOutlinedGradient(gdi::Dc& dc, const ButtonLook& look);
void DrawGlossyHover(gdi::Dc& dc, const ButtonLook& look);
// Used only as GlossyHover's paintForeColor; GlossyHover is the one row that sets that field, and
// every other row leaves it nullptr.
gdi::COLORREF GlossyHoverForeColor(const ButtonLook& look);
// Beveled is the only row with a BackColor shift: 0.06f of 255 is about 15.3, so RGB(212, 212,
// 212) becomes RGB(227, 227, 227).
void DrawBeveled(gdi::Dc& dc, const ButtonLook& look);
void DrawDropShadow(gdi::Dc& dc, const ButtonLook& look);
void DrawSoftGloss(gdi::Dc& dc, const ButtonLook& look);
void DrawGlassBar(gdi::Dc& dc, const ButtonLook& look);
void DrawHoverHighlight(gdi::Dc& dc, const ButtonLook& look);
void DrawToolbar(gdi::Dc& dc, const ButtonLook& look);
void DrawTopBand(gdi::Dc& dc, const ButtonLook& look);
void DrawVerticalGradient(gdi::Dc& dc, const ButtonLook& look);
// PixelMapped has the largest corner, an 18 x 18 ellipse, and the only Lift offset.
void DrawPixelMapped(gdi::Dc& dc, const ButtonLook& look);
void DrawHorizontalGradient(gdi::Dc& dc, const ButtonLook& look);

namespace {

using enum PressedOffset;

// These are OLE colours, the form StyleRow's backColor and foreColor hold; kFace and kText name
// system colours, not fixed RGB values.
constexpr std::uint32_t kFace = gdi::SystemColor(gdi::COLOR_BTNFACE);
constexpr std::uint32_t kText = gdi::SystemColor(gdi::COLOR_BTNTEXT);
constexpr std::uint32_t kWhite = gdi::RGB(255, 255, 255);
using gdi::RGB;

// name, renderer, corner, BackColor and its shift, ForeColor, ShowFocusRect, own checked look,
// container background, pressed offset, ForeColor at every paint.
// clang-format off
constexpr StyleRow kStyles[] = {
    {"Standard", DrawClassic, 0, kFace, 0.0f, kText, true, true, false, Sink},
    {"Flat", DrawClassic, 0, kFace, 0.0f, kText, true, false, false, Sink},
    {"OutlinedGradient", DrawOutlinedGradient, 3, RGB(236, 235, 231), 0.0f, kText, false, false, false, None},
    {"GlossyHover", DrawGlossyHover, 4, kFace, 0.0f, kText, false, true, true, Sink, GlossyHoverForeColor},
    {"Beveled", DrawBeveled, 3, RGB(212, 212, 212), 0.06f, kText, false, false, false, None},
    {"DropShadow", DrawDropShadow, 0, RGB(0, 109, 170), 0.0f, kWhite, true, false, true, DropShadow},
    {"SoftGloss", DrawSoftGloss, 3, RGB(213, 214, 225), 0.0f, kText, true, false, false, None},
    {"GlassBar", DrawGlassBar, 0, RGB(173, 209, 255), 0.0f, kText, false, false, false, None},
    {"HoverHighlight", DrawHoverHighlight, 3, kFace, 0.0f, kText, false, false, false, Sink},
    {"Toolbar", DrawToolbar, 0, kFace, 0.0f, kText, false, true, false, None},
    {"TopBand", DrawTopBand, 4, RGB(173, 209, 255), 0.0f, kText, false, false, false, None},
    {"PopUp", DrawClassic, 0, kFace, 0.0f, kText, false, false, false, None},
    {"HoverFlat", DrawClassic, 0, kFace, 0.0f, kText, false, false, false, None},
    {"VerticalGradient", DrawVerticalGradient, 0, RGB(202, 225, 252), 0.0f, kText, false, false, false, None},
    {"PixelMapped", DrawPixelMapped, 18, RGB(208, 208, 208), 0.0f, kText, false, false, true, Lift},
    {"HorizontalGradient", DrawHorizontalGradient, 0, RGB(167, 202, 230), 0.0f, kText, true, false, false, None},
};
// clang-format on

} // namespace

// Rows are found by position, so the table's order is the ButtonStyle numbering, and a row
// inserted in the middle renumbers every later style. A negative value, or any value of 16 or
// more, gives nullptr.
const StyleRow* StyleOf(std::int32_t buttonStyle) {
    return buttonStyle >= 0 && buttonStyle < static_cast<std::int32_t>(std::size(kStyles))
               ? &kStyles[static_cast<std::size_t>(buttonStyle)]
               : nullptr;
}

} // namespace kestrin
