/*
 * Implements the top-level window: a persistent pixel canvas with its device context and font, the
 * sited controls, and the load, focus, access-key and close cycle. owned_ owns the controls, and
 * controls_ visits them in creation order. Add sites each one, LoadDescription builds them from a
 * stored description, and Describe writes them back. A process-wide list of loaded forms decides
 * when Unload asks the program to quit. HandleMessage maps activation, close, size, paint and
 * Alt-key messages to the handlers.
 */
#include "platform/ui/Form.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Host.h"
#include "platform/ui/Platform.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/UserControl.h"

#include <algorithm>

namespace kestrin::ui {

namespace {

// Each constructed form registers here, and leaves on destruction or Unload; Show adds it back.
std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

} // namespace

struct Form::Drawing {
    gdi::Canvas canvas;
    // Members initialise in declaration order, so the context is bound to a canvas that already
    // exists.
    gdi::Dc dc{canvas};
    gdi::Font font;
};

Form::Form(std::string name)
    : name_(std::move(name)), window_(WindowKind::Form, this), drawing_(std::make_unique<Drawing>()) {
    drawing_->dc.SelectObject(drawing_->font);
    window_.ShowCanvas(&drawing_->canvas);
    SetCaption(name_);
    LoadedForms().push_back(this);
}

Form::~Form() {
    // Custom controls get Terminate while they are still owned, and controls_ is cleared before
    // owned_, so no raw pointer outlives its control.
    std::erase(LoadedForms(), this);
    for (Control* control : controls_)
        if (auto* custom = dynamic_cast<UserControl*>(control)) custom->Terminate();
    controls_.clear();
    owned_.clear();
    // drawing_ is destroyed before window_, in reverse declaration order, so the window is
    // detached from the canvas first.
    window_.ShowCanvas(nullptr);
}

void Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    window_.Backend().AsForm()->SetTitle(caption_);
}

int Form::ScaleWidth() const {
    return window_.Width();
}
int Form::ScaleHeight() const {
    return window_.Height();
}

void Form::SetClientSize(int widthTwips, int heightTwips) {
    window_.Move(window_.Left(), window_.Top(), widthTwips, heightTwips);
}

void Form::SetIcon(std::shared_ptr<gdi::Picture> icon) {
    icon_ = std::move(icon);
    window_.Backend().AsForm()->SetIcon(icon_.get());
}

const gdi::Font& Form::Font() const {
    return drawing_->font;
}

void Form::SetFont(const gdi::Font& font) {
    drawing_->font = font;
    drawing_->dc.SelectObject(font);
    NotifyAmbient("Font");
}

void Form::SetBackColor(OLE_COLOR color) {
    backColor_ = color;
    // Changing the back colour wipes what was drawn; the canvas is refilled and shown before
    // custom controls hear of it.
    Cls();
    Refresh();
    NotifyAmbient("BackColor");
}

gdi::Dc& Form::hDC() {
    return drawing_->dc;
}
gdi::Canvas& Form::Canvas() {
    return drawing_->canvas;
}

void Form::Cls() {
    drawing_->canvas.Fill(ToRgb(backColor_, gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    drawing_->dc.MoveTo(0, 0);
}

void Form::Refresh() {
    window_.Invalidate();
}

void Form::Line(int x1, int y1, int x2, int y2, OLE_COLOR color, bool box) {
    const auto px = [](int twips) { return Window::TwipsToPixels(twips); };
    const gdi::COLORREF rgb = ToRgb(color, gdi::RGB(0, 0, 0));
    gdi::Dc& dc = drawing_->dc;
    const gdi::Pen previous = dc.SelectObject(gdi::CreatePen(gdi::PS_SOLID, 1, rgb));
    const int left = px(x1), top = px(y1), right = px(x2), bottom = px(y2);
    if (box) {
        // A null brush draws only the outline, and the +1 on the far corner puts the right and
        // bottom edges inside the rectangle.
        const gdi::Brush brush = dc.SelectObject(gdi::Brush{gdi::BS_NULL, 0});
        dc.Rectangle(std::min(left, right), std::min(top, bottom), std::max(left, right) + 1,
                     std::max(top, bottom) + 1);
        dc.SelectObject(brush);
    } else {
        dc.MoveTo(left, top);
        dc.LineTo(right, bottom);
        // The end point is set as its own pixel so that the line includes both ends.
        dc.SetPixel(right, bottom, rgb);
    }
    dc.SelectObject(previous);
    Refresh();
}

void Form::SizeCanvas() {
    // The drawing surface keeps what was drawn; new area takes the background colour.
    gdi::Canvas grown(window_.PixelWidth(), window_.PixelHeight(),
                      ToRgb(backColor_, gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    const gdi::Canvas& old = drawing_->canvas;
    const int width = std::min(old.Width(), grown.Width());
    for (int y = 0; y < std::min(old.Height(), grown.Height()); ++y)
        std::copy_n(old.Row(y), width, grown.Row(y));
    drawing_->canvas = std::move(grown);
    window_.Invalidate();
}

Control* Form::FindControl(std::string_view name) const {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](Control* c) { return c->Name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

Control& Form::Add(std::unique_ptr<Control> control, const ControlPlacement& placement,
                   const PropertyBag* bag) {
    // The reference is taken before ownership moves into owned_.
    Control& added = *control;
    owned_.push_back(std::move(control));
    controls_.push_back(&added);
    added.name_ = placement.name;
    added.tag_ = placement.tag;
    added.form_ = this;
    // Ready stays false until the property set has been read or initialised.
    added.ready_ = false;
    added.window_.SetParent(&window_);
    added.window_.SetTabIndex(placement.tabIndex);
    added.window_.Move(placement.left, placement.top, placement.width, placement.height);
    auto* custom = dynamic_cast<UserControl*>(&added);
    if (custom) custom->Initialize();
    if (bag) {
        // The control reads a copy, so the caller's bag stays unchanged.
        PropertyBag copy = *bag;
        added.ReadProperties(copy);
    } else {
        added.InitProperties();
    }
    added.ready_ = true;
    // A custom control is sized and painted only after its properties are in place.
    if (custom) {
        custom->Resize();
        custom->Refresh();
    }
    return added;
}

std::string Form::LoadDescription(const FormDescription& description, const ControlRegistry& registry) {
    const PropertyBag& settings = description.form;
    if (!description.name.empty()) name_ = description.name;
    SetCaption(settings.ReadProperty("Caption", name_));
    SetFont(settings.ReadProperty("Font", drawing_->font));
    // BackColor is stored without SetBackColor's clear and repaint; Cls below fills the canvas
    // once the client size is set.
    backColor_ = settings.ReadProperty("BackColor", backColor_);
    SetIcon(settings.ReadProperty("Icon", PropertyBag::Picture{}));
    SetClientSize(settings.ReadProperty("ClientWidth", window_.Width()),
                  settings.ReadProperty("ClientHeight", window_.Height()));
    Cls();
    std::string problems;
    for (const ControlDescription& entry : description.controls) {
        std::unique_ptr<Control> control = registry.Create(entry.kind);
        // Unknown kinds are reported and skipped while the rest still load; two of them give
        // "unknown control kind "x" of A; unknown control kind "y" of B".
        if (!control) {
            problems += (problems.empty() ? "" : "; ") +
                        ("unknown control kind \"" + entry.kind + "\" of " + entry.placement.name);
            continue;
        }
        Add(std::move(control), entry.placement, &entry.bag);
    }
    // Text boxes are labelled only once every control exists, since a label may come after its
    // box.
    LabelTextBoxes(*this);
    return problems;
}

FormDescription Form::Describe() {
    FormDescription description;
    description.name = name_;
    PropertyBag& settings = description.form;
    settings.WriteProperty("Caption", caption_, name_);
    settings.WriteProperty("ClientWidth", window_.Width(), 0);
    settings.WriteProperty("ClientHeight", window_.Height(), 0);
    settings.WriteProperty("Font", drawing_->font, gdi::Font{});
    settings.WriteProperty("BackColor", backColor_, gdi::SystemColor(gdi::COLOR_BTNFACE));
    settings.WriteProperty("Icon", icon_, PropertyBag::Picture{});
    for (Control* control : controls_) {
        // Placement is read from the live window, so moves made since loading are saved.
        ControlDescription entry{control->Kind(),
                                 {control->Name(), control->Left(), control->Top(), control->Width(),
                                  control->Height(), control->TabIndex(), control->Tag()},
                                 {}};
        control->WriteProperties(entry.bag);
        description.controls.push_back(std::move(entry));
    }
    return description;
}

void Form::SetDefaultControl(Control* control) {
    default_ = control;
    NotifyAmbient("DisplayAsDefault");
}

bool Form::PressDefault() {
    auto* custom = dynamic_cast<UserControl*>(default_);
    // A default control that is not a custom control, or one that is disabled or hidden, declines
    // Enter.
    if (!custom || !custom->Surface().Enabled() || !custom->Surface().Visible()) return false;
    custom->AccessKeyPress(VK_RETURN);
    return true;
}

void Form::NotifyAmbient(const std::string& name) {
    for (Control* control : controls_)
        if (auto* custom = dynamic_cast<UserControl*>(control)) custom->AmbientChanged(name);
}

void Form::Show() {
    // Load runs once per load cycle; Unload clears loadRan_, so the next Show runs it again.
    if (!loadRan_) {
        loadRan_ = true;
        Load();
    }
    loaded_ = true;
    if (std::find(LoadedForms().begin(), LoadedForms().end(), this) == LoadedForms().end())
        LoadedForms().push_back(this);
    window_.SetVisible(true);
    // The first control in tab order starts with the focus.
    const std::vector<Control*> order = TabOrder();
    // Focus goes to the first control in tab order only when none of this form's controls holds
    // it.
    if (!ActiveControl() && !order.empty()) order.front()->Surface().SetFocus();
    window_.Backend().AsForm()->Activate();
}

void Form::Hide() {
    window_.SetVisible(false);
}

bool Form::Unload() {
    bool cancel = false;
    // When QueryUnload sets cancel, the form stays loaded and visible.
    QueryUnload(cancel);
    if (cancel) return false;
    Hide();
    loaded_ = false;
    loadRan_ = false;
    std::erase(LoadedForms(), this);
    Unloaded();
    // The program ends with its last form.
    if (LoadedForms().empty() || std::none_of(LoadedForms().begin(), LoadedForms().end(),
                                              [](Form* f) { return f->Surface().Visible(); }))
        host::RequestQuit();
    return true;
}

bool Form::Active() const {
    return window_.Backend().AsForm()->Active();
}

void Form::QueryUnload(bool&) {}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> order;
    for (Control* control : controls_) {
        const Window& w = control->Surface();
        if (w.CanFocus() && w.TabStop() && w.Enabled() && w.Visible()) order.push_back(control);
    }
    // stable_sort keeps creation order among controls with equal tab indexes.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

Control* Form::ActiveControl() const {
    const HWND focus = GetFocus();
    auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](Control* c) { return c->hWnd() == focus; });
    return it == controls_.end() ? nullptr : *it;
}

bool Form::MoveFocus(bool forward) {
    const std::vector<Control*> order = TabOrder();
    if (order.empty()) return false;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    auto it = std::find(order.begin(), order.end(), ActiveControl());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    // The index wraps around. With 3 controls and focus on index 2, forward gives (2+1)%3 = 0, and
    // backward from 0 gives (0+2)%3 = 2. With no focused control in the order, forward starts at
    // the first and backward at the last.
    if (it != order.end()) next = ((it - order.begin()) + (forward ? 1 : count - 1)) % count;
    return order[static_cast<std::size_t>(next)]->Surface().SetFocus();
}

bool Form::RouteAccessKey(int keyAscii) {
    // Upper-case letters fold to lower case to match AccessKeys; other codes pass unchanged.
    const char key = static_cast<char>(keyAscii >= 'A' && keyAscii <= 'Z' ? keyAscii - 'A' + 'a' : keyAscii);
    for (Control* control : controls_) {
        auto* custom = dynamic_cast<UserControl*>(control);
        if (!custom || !custom->Surface().Enabled() || !custom->Surface().Visible()) continue;
        if (custom->AccessKeys().find(key) == std::string::npos) continue;
        // A control that cannot take focus still gets the key press, and the unfolded keyAscii is
        // passed on.
        if (custom->CanGetFocus()) custom->Surface().SetFocus();
        custom->AccessKeyPress(static_cast<std::int16_t>(keyAscii));
        return true;
    }
    return false;
}

LRESULT Form::HandleMessage(Window&, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_ACTIVATE:
        if (wParam != WA_INACTIVE)
            Activate();
        else
            Deactivate();
        break;
    case WM_CLOSE:
        Unload();
        break;
    case WM_SIZE:
        // The canvas is resized before the Resize handler runs, so that handler draws on the new
        // size.
        SizeCanvas();
        Resize();
        break;
    case WM_PAINT:
        Paint();
        break;
    case WM_SYSCHAR:
        RouteAccessKey(static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return 0;
}

} // namespace kestrin::ui
