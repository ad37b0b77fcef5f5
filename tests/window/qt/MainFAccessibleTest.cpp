// What a screen reader reads of the window's controls, through Qt's accessibility interfaces.
#include "window/MainF.h"
#include "controls/button/bt.h"
#include "controls/option/ua.h"
#include "controls/progressbar/uo.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/qt/WindowBackend.h"
#include "tests/window/ShownWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kestrin {
namespace {

using MainFAccessibleTest = test::ShownWindow<MainF>;

// Goes from the control to its Qt widget through the window backend, then asks Qt for that
// widget's accessibility interface, which can be null.
QAccessibleInterface* AccessibleOf(ui::Control& control) {
    return QAccessible::queryAccessibleInterface(ui::WindowBackend::Of(control.Surface()).Widget());
}

// What a screen reader reads of a control: role, name, and whether it is checked.
struct Read {
    QAccessible::Role role;
    std::string name;
    // Defaults to false, so the table entries for buttons, the bar and the text boxes can leave it
    // out.
    bool checked = false;
    // The defaulted comparison checks role, name and checked together, so a wrong role alone fails
    // the expectation.
    bool operator==(const Read&) const = default;
};

// Lets gtest print a wrong read in its failure message instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Read& read) {
    return out << "{role " << read.role << ", \"" << read.name << "\", " << (read.checked ? "checked" : "") << "}";
}

Read ReadOf(ui::Control& control) {
    QAccessibleInterface* accessible = AccessibleOf(control);
    // A control with no interface reads as NoRole named "(none)", so it fails the comparison
    // instead of being dereferenced.
    if (!accessible) return {QAccessible::NoRole, "(none)"};
    return {accessible->role(), accessible->text(QAccessible::Name).toStdString(),
            accessible->state().checked != 0};
}

TEST_F(MainFAccessibleTest, AScreenReaderReadsEachControlsRoleNameAndState) {
    // The checked entries are the state at start: Load selects opDelFale, and Okbs is expected
    // checked too. The progress bar is expected to have an empty name.
    const std::pair<ui::Control*, Read> controls[] = {
        {window.Command2, {QAccessible::Button, "分割"}},
        {window.Command3, {QAccessible::Button, "合并"}},
        {window.tQueries, {QAccessible::Button, "退出"}},
        {window.cmdFile, {QAccessible::Button, "..."}},
        {window.opDelFale, {QAccessible::RadioButton, "分割文件", true}},
        {window.GetFile, {QAccessible::RadioButton, "合并文件", false}},
        {window.Okbs, {QAccessible::RadioButton, "KB", true}},
        {window.Option3, {QAccessible::RadioButton, "MB", false}},
        {window.uo1, {QAccessible::ProgressBar, ""}},
        {window.txtPsd, {QAccessible::EditableText, "分割文件:"}},
        {window.Text1, {QAccessible::EditableText, "目标地址:"}},
        {window.Text2, {QAccessible::EditableText, "分割文件:"}},
    };
    for (const auto& [control, read] : controls)
        EXPECT_EQ(ReadOf(*control), read) << control->Name();
    // The form's own widget is read the same way, with the window's caption as its name.
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(ui::WindowBackend::Of(window.Surface()).Widget());
    EXPECT_EQ(form->role(), QAccessible::Window);
    EXPECT_EQ(form->text(QAccessible::Name).toStdString(), "Kestrin文件分割器V1.10");
    // Checkable is what sets an option apart from a button, beyond the role.
    EXPECT_TRUE(AccessibleOf(*window.opDelFale)->state().checkable);
    EXPECT_FALSE(AccessibleOf(*window.Command2)->state().checkable);
}

TEST_F(MainFAccessibleTest, AScreenReaderReadsTheBarsValueAndTheOptionsChecksAsTheyChange) {
    // The bar exposes a value interface with a range of 0 to 100, starting at 0.
    QAccessibleValueInterface* bar = AccessibleOf(*window.uo1)->valueInterface();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimumValue().toInt(), 0);
    EXPECT_EQ(bar->maximumValue().toInt(), 100);
    EXPECT_EQ(bar->currentValue().toInt(), 0);
    // Setting the value through the control changes what Qt reads right away, and the value text
    // carries a percent sign: 40 reads as "40%".
    window.uo1->Value(40);
    EXPECT_EQ(bar->currentValue().toInt(), 40);
    EXPECT_EQ(AccessibleOf(*window.uo1)->text(QAccessible::Value).toStdString(), "40%");
    // Each option is set explicitly, so the expectations below do not depend on the options
    // clearing one another.
    window.GetFile->Value(true);
    window.opDelFale->Value(false);
    EXPECT_TRUE(AccessibleOf(*window.GetFile)->state().checked);
    EXPECT_FALSE(AccessibleOf(*window.opDelFale)->state().checked);
    // The "&" marks an access key; the name a screen reader gets drops it, so "&Go" reads as "Go".
    window.Command2->Caption("&Go");
    EXPECT_EQ(AccessibleOf(*window.Command2)->text(QAccessible::Name).toStdString(), "Go");
    window.Command2->Enabled(false);
    EXPECT_TRUE(AccessibleOf(*window.Command2)->state().disabled);
}

} // namespace
} // namespace kestrin
