#pragma once

#include "platform/ui/Window.h"

#include <memory>
#include <string>

namespace kestrin::ui {

class Form;
class PropertyBag;

// Where a control sits on its form: its name, position and size in twips, tab index and Tag.
struct ControlPlacement {
    ControlPlacement() = default;
    ControlPlacement(std::string name, int left, int top, int width, int height, int tabIndex = 0,
                     std::string tag = {})
        : name(std::move(name)), left(left), top(top), width(width), height(height), tabIndex(tabIndex),
          tag(std::move(tag)) {}

    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = 0;
    std::string tag;
    bool operator==(const ControlPlacement&) const = default;
};

// A control sited on a form: what the host keeps about every control whatever its kind (the
// extender of a custom control): its kind and name, its Tag, its form, its window, position and
// size in twips, tab index, and its persisted property set. The control is its window's message
// target: the default procedure hands messages to HandleMessage.
class Control : public MessageTarget {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The kind under which the stored description names the control ("bt", "TextBox", ...).
    const std::string& Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // The form the control is sited on; nullptr before it is sited.
    Form* Parent() const { return form_; }

    Window& Surface() { return window_; }
    const Window& Surface() const { return window_; }
    HWND hWnd() const { return window_.hWnd(); }

    int Left() const { return window_.Left(); }
    int Top() const { return window_.Top(); }
    int Width() const { return window_.Width(); }
    int Height() const { return window_.Height(); }
    // Moving or sizing sends the window a WM_SIZE when its pixel size changes.
    void Move(int left, int top, int width, int height);
    void SetLeft(int twips) { Move(twips, Top(), Width(), Height()); }
    void SetTop(int twips) { Move(Left(), twips, Width(), Height()); }
    void SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
    void SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
    int TabIndex() const { return window_.TabIndex(); }
    void SetTabIndex(int index) { window_.SetTabIndex(index); }
    bool Visible() const { return window_.Visible(); }
    void SetVisible(bool visible) { window_.SetVisible(visible); }

    // Persisted property set: a new instance takes its defaults, a loaded one reads its bag, and
    // saving writes it.
    virtual void InitProperties() {}
    virtual void ReadProperties(PropertyBag& bag);
    virtual void WriteProperties(PropertyBag& bag);
    // False while the form sites the control and before its property set was read.
    bool Ready() const { return ready_; }
    // Expires when the control is destroyed (see Raise).
    std::weak_ptr<const void> Alive() const { return life_; }

  protected:
    Control(std::string kind, WindowKind windowKind);

  private:
    friend class Form;
    std::string kind_;
    std::string name_;
    std::string tag_;
    Form* form_ = nullptr;
    bool ready_ = true;
    Window window_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

} // namespace kestrin::ui
