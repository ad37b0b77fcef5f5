/*
 * Works out where a button's picture and caption go, as plain numbers, in one pass of Compute. The
 * steps share the fields px, py, pw, ph, cx and cy, and they must run in Compute's order. First
 * the picture alignment places both the picture and the caption. Then the picture corner is kept
 * at least 1 and the picture is shrunk to fit the surface. Next the caption alignment overrides
 * the caption's x and an access key nudges it. Last, the pressed offsets move the picture and
 * produce captionRect.
 */
#include "controls/button/CaptionLayout.h"

#include <algorithm>

#include "controls/button/ButtonStyles.h"

namespace kestrin {

CaptionLayout CaptionLayout::Compute(const Input& in) {
    CaptionLayout l;
    l.pw = in.picWidth;
    l.ph = in.picHeight;
    l.placeByPictureAlign(in);
    // A placement that comes out at zero or below is pulled in to 1 before the shrink test uses
    // it. A centred picture taller than the button does this (H 20, ph 32 gives py -6), and so
    // does an unknown alignment.
    l.px = std::max(l.px, 1);
    l.py = std::max(l.py, 1);
    // Runs after the clamp because its test adds px and py to the picture size.
    l.shrinkPicture(in);
    l.alignCaption(in);
    // Applied after alignCaption, which would otherwise overwrite it; the picture does not move
    // with it.
    if (in.hasAccessKey) l.cx += 3;
    l.applyPressedOffsets(in);
    return l;
}

// Picture left (0), grouped left of the caption (1), right (2), grouped right (3), centred (4),
// top (5), grouped above (6), bottom (7), grouped below (8). Divisions truncate toward zero.
void CaptionLayout::placeByPictureAlign(const Input& in) {
    const int W = in.width, H = in.height, tw = in.textWidth, th = in.textHeight;
    // With W 100 and tw 41, centredCx is 50 - 20 = 30.
    const int centredCx = W / 2 - tw / 2, centredCy = H / 2 - th / 2;
    const int centredPx = (W - pw) / 2, centredPy = (H - ph) / 2;
    switch (in.pictureAlign) {
    case 0:
        px = 4, py = centredPy;
        // The caption starts past the picture and a gap: W 100, tw 40 and pw 32 give max(30 + 16,
        // 40) = 46.
        cx = std::max(centredCx + pw / 2, pw + 8), cy = centredCy;
        break;
    case 1:
        px = std::max((W - (pw + tw)) / 2, 4), py = centredPy;
        cx = std::max(centredCx + pw / 2 + 3, pw + 8), cy = centredCy;
        break;
    case 2:
        px = W - pw - 4, py = centredPy;
        cx = W - tw - 4 - pw, cy = centredCy;
        break;
    case 3:
        // The picture sits beside the grouped caption but never nearer than 4 to the right edge.
        px = std::min((W - pw + tw) / 2, W - pw - 4), py = centredPy;
        cx = centredCx - pw / 2 - 3, cy = centredCy;
        // When the grouped caption would start left of the button, it falls back to the
        // right-aligned position of case 2.
        if (cx < 0) cx = W - tw - 4 - pw;
        break;
    case 4:
        px = centredPx, py = centredPy;
        cx = centredCx, cy = centredCy;
        break;
    case 5:
        px = centredPx, py = 4;
        // The caption moves down by half the picture height plus 2, which puts it under a picture
        // at the top.
        cx = centredCx, cy = ph / 2 + centredCy + 2;
        break;
    case 6:
        px = centredPx, py = std::max((H - (th + ph)) / 2, 4);
        cx = centredCx, cy = ph / 2 + centredCy + 2;
        break;
    case 7:
        px = centredPx, py = H - ph - 4;
        cx = centredCx, cy = H / 2 - ph / 2 - th / 2 - 2;
        break;
    case 8:
        px = centredPx, py = std::min((H - ph + th) / 2, H - ph - 4);
        cx = centredCx, cy = H / 2 - ph / 2 - th / 2 - 2;
        break;
    default:
        // Any other value puts everything at 0; Compute then raises the picture corner to 1.
        px = py = cx = cy = 0;
        break;
    }
}

// A picture that would run past the surface is drawn smaller rather than cut off.
void CaptionLayout::shrinkPicture(const Input& in) {
    // The new size comes from the surface alone, not from px. With surfaceWidth 50, px 4 and pw
    // 60, 64 exceeds 50, so pw becomes 42.
    if (in.surfaceWidth < pw + px) pw = in.surfaceWidth - 8;
    if (in.surfaceHeight < ph + py) ph = in.surfaceHeight - 4;
}

void CaptionLayout::alignCaption(const Input& in) {
    const int W = in.width, H = in.height, tw = in.textWidth, th = in.textHeight;
    // With a picture, the caption's y stays where placeByPictureAlign put it; only without one is
    // it recentred below.
    if (in.hasPicture) {
        alignCaptionBesidePicture(in, cx);
        return;
    }
    switch (in.captionAlign) {
    case 0:
        cx = 4;
        break;
    case 1:
        cx = W / 2 - tw / 2;
        break;
    case 2:
        cx = W - tw - 4;
        break;
    // An unknown caption alignment keeps the x from placeByPictureAlign.
    default:
        break;
    }
    cy = H / 2 - th / 2;
}

// stepFiveCx is a copy of cx as placeByPictureAlign left it, so tests on it see that value even
// after cx changes here. Some cases also move px, after shrinkPicture has already run.
void CaptionLayout::alignCaptionBesidePicture(const Input& in, int stepFiveCx) {
    const int W = in.width, tw = in.textWidth;
    const int pa = in.pictureAlign;
    const bool stacked = pa >= 4 && pa <= 8;
    switch (in.captionAlign) {
    case 0:
        if (pa == 0)
            cx = pw + 8;
        else if (pa == 1)
            px = 4, cx = pw + 8;
        else if (pa == 2 && stepFiveCx >= 4)
            cx = 4;
        else if (pa == 3)
            px = tw + 4, cx = 4;
        else if (stacked)
            cx = 4;
        break;
    case 1:
        // A centred caption changes cx only for picture alignment 2; every other alignment keeps
        // the placement's x.
        if (pa == 2 && stepFiveCx >= 0) cx = W / 2 - tw / 2;
        break;
    case 2:
        // For grouped alignment 1 the picture follows the caption and goes 4 to the left of the
        // right-aligned caption.
        if (pa == 0)
            cx = std::max(W - tw - 4, pw + 4);
        else if (pa == 1)
            cx = W - tw - 4, px = cx - pw - 4;
        else if (pa == 2)
            cx = W - tw - 4 - pw;
        else if (pa == 3)
            px = W - pw - 4, cx = W - tw - 4 - pw;
        else if (stacked)
            cx = W - tw - 4;
        break;
    default:
        break;
    }
}

// The style's pressed offset: sinking styles move the content a pixel when pressed, the drop shadow
// moves it with its face, and the pixel-mapped capsule lifts the caption a row into its frame.
void CaptionLayout::applyPressedOffsets(const Input& in) {
    const int tw = in.textWidth, th = in.textHeight;
    // A style number without a row gets no offset.
    const StyleRow* style = StyleOf(in.buttonStyle);
    const PressedOffset offset = style ? style->pressedOffset : PressedOffset::None;
    // State 2 is the down state. Sink applies only then, DropShadow has a raised and a pressed
    // form, and Lift applies in every state.
    const bool pressed = in.state == 2;
    if (offset == PressedOffset::Sink && pressed) {
        px += 1, py += 1;
        captionRect = {cx + 1, cy + 1, cx + tw + 1, cy + th + 1};
    } else if (offset == PressedOffset::DropShadow && pressed) {
        px += 2, py += 2;
        captionRect = {cx + 1, cy + 2, cx + tw + 1, cy + th + 1};
    } else if (offset == PressedOffset::DropShadow) {
        px -= 1, py -= 1;
        captionRect = {cx - 2, cy - 2, cx + tw - 2, cy + th - 2};
    } else if (offset == PressedOffset::Lift) {
        captionRect = {cx, cy - 1, cx + tw, cy + th - 1};
    } else {
        captionRect = {cx, cy, cx + tw, cy + th};
    }
}

} // namespace kestrin
