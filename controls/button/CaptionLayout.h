#pragma once

#include "platform/gdi/Rect.h"

namespace kestrin {

// Where the caption and the picture of a bt go: the layout half of DrawCaptionAndPicture, kept free of
// any surface so that every PictureAlign x CaptionAlign case can be checked as plain numbers.
struct CaptionLayout {
    struct Input {
        int width = 0, height = 0;               // mWidth, mHeight
        int surfaceWidth = 0, surfaceHeight = 0; // the surface's scale size, for the shrink rule
        int textWidth = 0, textHeight = 0;       // the whole caption, ampersands included
        int picWidth = 0, picHeight = 0;         // after PictureSize
        bool hasPicture = false;
        int pictureAlign = 1, captionAlign = 1;
        bool hasAccessKey = false;
        int buttonStyle = 0, state = 0;
    };

    int px = 0, py = 0;                // picture corner, pressed offsets applied
    int pw = 0, ph = 0;                // picture size after the shrink rule
    int cx = 0, cy = 0;                // caption corner before the pressed offsets
    gdi::RECT captionRect{0, 0, 0, 0}; // where the caption is drawn (mCaptionRect)

    static CaptionLayout Compute(const Input& in);

  private:
    void placeByPictureAlign(const Input& in);
    void shrinkPicture(const Input& in);
    void alignCaption(const Input& in);
    void alignCaptionBesidePicture(const Input& in, int stepFiveCx);
    void applyPressedOffsets(const Input& in);
};

} // namespace kestrin
