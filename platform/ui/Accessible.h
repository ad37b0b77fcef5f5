#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrin::ui {

class Form;

// What assistive technology (a screen reader) is told an owner-drawn control is.
enum class AccessibleRole { Client, PushButton, RadioButton, ProgressBar };

struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::Client;
    std::string name; // what the control is called: a button's or option's caption, "&" resolved
    bool checkable = false;
    bool checked = false;
    std::optional<int> value; // a progress bar's value, within minimum..maximum
    int minimum = 0;
    int maximum = 100;
    bool operator==(const AccessibleInfo&) const = default;
};

// What a screen reader is to hear of a control that reported `before` and now reports `after`.
enum class AccessibleChange { Name, Checked, Value };
std::vector<AccessibleChange> ChangesBetween(const AccessibleInfo& before, const AccessibleInfo& after);

// A text box has no caption of its own: it is named by the label just left of it on the same row
// of the form, the label a reader of the form takes for it.
void LabelTextBoxes(Form& form);

} // namespace kestrin::ui
