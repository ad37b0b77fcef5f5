/*
 * Names each text box for assistive technology after a label on the form, and reports which
 * accessible properties differ between two snapshots of a control. LabelTextBoxes walks the form's
 * controls, asks LabelLeftOf for each text box's label and passes both windows to the host.
 * ChangesBetween compares only name, checked and value.
 */
#include "platform/ui/Accessible.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace kestrin::ui {

namespace {

// The label on the box's row nearest to its left: its middle lies within the box's height and it
// ends before the box begins.
Label* LabelLeftOf(Form& form, const TextBox& box) {
    Label* nearest = nullptr;
    for (Control* control : form.Controls()) {
        auto* label = dynamic_cast<Label*>(control);
        if (!label) continue;
        const int middle = label->Top() + label->Height() / 2;
        const int right = label->Left() + label->Width();
        // Example: a box with top 100 and height 300 spans rows 100 to 399, so a label with top
        // 150 and height 200 (middle 250) qualifies if its right edge is at or before the box's
        // left edge.
        if (middle < box.Top() || middle >= box.Top() + box.Height() || right > box.Left()) continue;
        // The qualifying label whose right edge lies furthest right wins; on a tie the earlier one
        // in creation order stays.
        if (!nearest || right > nearest->Left() + nearest->Width()) nearest = label;
    }
    return nearest;
}

} // namespace

std::vector<AccessibleChange> ChangesBetween(const AccessibleInfo& before, const AccessibleInfo& after) {
    std::vector<AccessibleChange> changes;
    if (after.name != before.name) changes.push_back(AccessibleChange::Name);
    if (after.checked != before.checked) changes.push_back(AccessibleChange::Checked);
    if (after.value != before.value) changes.push_back(AccessibleChange::Value);
    return changes;
}

void LabelTextBoxes(Form& form) {
    for (Control* control : form.Controls())
        if (auto* box = dynamic_cast<TextBox*>(control))
            if (Label* label = LabelLeftOf(form, *box)) host::SetAccessibleLabel(label->Surface(), box->Surface());
}

} // namespace kestrin::ui
