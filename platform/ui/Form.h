#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::gdi {
class Canvas;
class Dc;
struct Font;
} // namespace kestrin::gdi

namespace kestrin::ui {

class ControlRegistry;
struct FormDescription;
class UserControl;

// A top-level window: title, client size, icon, font and colours, the controls in creation order,
// and a persistent drawing surface (what is drawn on hDC stays across repaints; Refresh shows it).
// The form's procedure sees WM_NCACTIVATE and WM_ACTIVATE (wParam 1 active, 0 inactive) when the
// window is activated or deactivated, before the Activate/Deactivate handlers run. Closing it (the
// close box, or Unload) runs QueryUnload, hides the form and runs Unloaded; the form object stays
// valid. The first Show runs the Load handler.
class Form : public MessageTarget {
  public:
    explicit Form(std::string name = "Form1");
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    Window& Surface() { return window_; }
    const Window& Surface() const { return window_; }
    HWND hWnd() const { return window_.hWnd(); }
    // Forms here are never children of a multiple-document frame.
    bool MDIChild() const { return false; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Client area in twips; the window's frame is the platform's.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void SetClientSize(int widthTwips, int heightTwips);
    void SetIcon(std::shared_ptr<gdi::Picture> icon);
    const std::shared_ptr<gdi::Picture>& Icon() const { return icon_; }
    const gdi::Font& Font() const;
    void SetFont(const gdi::Font& font);
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color) { foreColor_ = color; }
    // Run mode (the default) or layout mode, as controls see it through their ambient UserMode.
    bool UserMode() const { return userMode_; }
    void SetUserMode(bool userMode) { userMode_ = userMode; }

    // The persistent drawing surface, in pixels of the client area.
    gdi::Dc& hDC();
    gdi::Canvas& Canvas();
    void Cls();
    void Refresh();
    // Draws on the persistent surface in twips, as the form's Line method: from (x1, y1) to
    // (x2, y2) with both end points, or with box the outline of that rectangle, corners included.
    void Line(int x1, int y1, int x2, int y2, OLE_COLOR color, bool box = false);

    // Controls, in creation order. Adding sites the control (its name, Tag, its window as a child
    // of the form's, position and tab index), runs a custom control's Initialize, then
    // ReadProperties of the bag when one is given (a loaded instance) or InitProperties (a new
    // one), then its Resize.
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* FindControl(std::string_view name) const;
    Control& Add(std::unique_ptr<Control> control, const ControlPlacement& placement,
                 const PropertyBag* bag = nullptr);
    template <class T>
    T& Add(std::unique_ptr<T> control, const ControlPlacement& placement, const PropertyBag* bag = nullptr) {
        T& added = *control;
        Add(std::unique_ptr<Control>(std::move(control)), placement, bag);
        return added;
    }
    // Takes the form's settings and creates the controls the description lists, in its order,
    // through the registry; each reads its stored property set. Returns an empty string, or
    // what went wrong (an unknown kind) after creating the rest.
    std::string LoadDescription(const FormDescription& description, const ControlRegistry& registry);
    // The form and its controls as a description, each control's bag written afresh.
    FormDescription Describe();

    // The control the form treats as its default button: Enter typed in a text box reaches it
    // as its access key 13, and its ambient DisplayAsDefault is true.
    Control* DefaultControl() const { return default_; }
    void SetDefaultControl(Control* control);
    // Hands Enter to the default control; false when there is none or it is disabled.
    bool PressDefault();

    void Show();
    void Hide();
    // Closes the form as its close box does. Returns false when QueryUnload cancelled.
    bool Unload();
    bool Loaded() const { return loaded_; }
    bool Active() const;

    // Moves the focus to the next (or previous) control in tab order that can take it.
    bool MoveFocus(bool forward);
    Control* ActiveControl() const;
    // Delivers an access key (Alt + character, lower case) to the control that owns it.
    bool RouteAccessKey(int keyAscii);

    // Handlers for the form's own code.
    virtual void Load() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Closing asks first; setting cancel keeps the form open.
    virtual void QueryUnload(bool& cancel);
    virtual void Unloaded() {}
    virtual void Resize() {}
    virtual void Paint() {}
    // A control on the form reported a property change (after SetModified).
    virtual void ControlPropertyChanged(Control& /*control*/, std::string_view /*property*/) {}
    // Local files were dropped on the form; returns whether the form took them.
    virtual bool FilesDropped(const std::vector<std::string>& /*paths*/) { return false; }

    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // Set when a control reported a property change (the host's modified flag).
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

  private:
    struct Drawing;
    void NotifyAmbient(const std::string& name);
    void SizeCanvas();
    std::vector<Control*> TabOrder() const;

    std::string name_;
    Window window_;
    std::unique_ptr<Drawing> drawing_;
    std::string caption_;
    std::shared_ptr<gdi::Picture> icon_;
    OLE_COLOR backColor_ = 0x8000000F;
    OLE_COLOR foreColor_ = 0x80000012;
    bool userMode_ = true;
    bool loaded_ = true;
    bool loadRan_ = false;
    bool modified_ = false;
    Control* default_ = nullptr;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
};

} // namespace kestrin::ui
