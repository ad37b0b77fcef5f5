// The bar's one line of text, placed by TextAlignment and drawn with TextEffect.

#include "controls/progressbar/BarText.h"
#include "controls/progressbar/uo.h"
#include "platform/gdi/Dc.h"

namespace kestrin {

void uo::PrintBarText(const std::string& text, std::int32_t alignment) {
    using namespace progressbar;
    // A disabled bar draws both inks greyed with ToGrey.
    const Colour textColour = mEnabled ? mTextForeColor : ToGrey(mTextForeColor);
    const Colour effectColour = mEnabled ? mTextEffectColor : ToGrey(mTextEffectColor);
    gdi::Dc& dc = hDC();
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(textColour);

    // Alignments that ignore a dimension skip measuring it and pass 0 to TextPosition.
    const double textWidth = AlignmentUsesTextWidth(alignment) ? TextWidth(text) : 0;
    const double textHeight = AlignmentUsesTextHeight(alignment) ? TextHeight(text) : 0;
    const TextPoint at = TextPosition(alignment, ScaleWidth(), ScaleHeight(), textWidth, textHeight);

    // Each pass draws the same text at its offset from the aligned point; later passes paint over
    // earlier ones, so the last pass lies on top.
    for (const EffectDraw& draw : EffectDraws(mTextEffect)) {
        const Colour ink = draw.ink == Ink::Text     ? textColour
                           : draw.ink == Ink::Effect ? effectColour
                                                     : kEffectGrey;
        dc.SetTextColor(ink);
        // A failed TextOut ends the drawing and leaves the later passes undrawn.
        if (!dc.TextOut(at.x + draw.dx, at.y + draw.dy, text)) return;
    }
}

} // namespace kestrin
