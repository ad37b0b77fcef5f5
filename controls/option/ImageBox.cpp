/*
 * A control that clears itself and paints an optional picture at its top-left corner, and passes
 * mouse and click input to its host by raising its own events. Setting the picture or the back
 * colour repaints at once: Paint clears and draws, then Refresh shows the result.
 */
#include "controls/option/ImageBox.h"

#include "platform/gdi/Dc.h"
#include "platform/ui/Raise.h"

namespace kestrin {

ImageBox::ImageBox() : ui::UserControl("ImageBox") {}

void ImageBox::Picture(std::shared_ptr<gdi::Picture> New_Picture) {
    mPicture = std::move(New_Picture);
    Paint();
    Refresh();
}

void ImageBox::BackColor(ui::OLE_COLOR New_BackColor) {
    SetBackColor(New_BackColor);
    Paint();
    Refresh();
}

void ImageBox::Paint() {
    Cls();
    // With no picture, only the cleared background remains.
    if (mPicture) hDC().DrawIconEx(0, 0, *mPicture, 0, 0);
}

void ImageBox::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // The arguments go to the host by reference, so a handler may change them, but this control
    // does not read them back.
    ui::Raise(*this, Event.MouseDown, Button, Shift, X, Y);
}

void ImageBox::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    ui::Raise(*this, Event.MouseMove, Button, Shift, X, Y);
}

void ImageBox::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    ui::Raise(*this, Event.MouseUp, Button, Shift, X, Y);
}

void ImageBox::Click() {
    ui::Raise(*this, Event.Click);
}

} // namespace kestrin
