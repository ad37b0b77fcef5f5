#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gdi/Picture.h"
#include "platform/ui/UserControl.h"

namespace kestrin {

// An image box: shows a picture at its own size at the top-left corner, over the background
// colour where the picture is transparent, and passes its mouse input on through its events.
class ImageBox : public ui::UserControl {
  public:
    struct Events {
        std::function<void()> Click;
        std::function<void(std::int16_t&Button, std::int16_t&Shift, float&X, float&Y)> MouseDown, MouseMove,
            MouseUp;
    };
    Events Event;

    ImageBox();

    const std::shared_ptr<gdi::Picture>& Picture() const { return mPicture; }
    // Shows the picture at once.
    void Picture(std::shared_ptr<gdi::Picture> New_Picture);
    ui::OLE_COLOR BackColor() const { return UserControl::BackColor(); }
    // Shows the picture again over the new colour.
    void BackColor(ui::OLE_COLOR New_BackColor);

    void Paint() override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void Click() override;

  private:
    std::shared_ptr<gdi::Picture> mPicture;
};

} // namespace kestrin
