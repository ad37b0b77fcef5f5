/*
 * Builds pairs of AccessibleInfo records and checks that ChangesBetween lists, in a fixed order,
 * only the value, checked state and name changes a screen reader should hear.
 */
#include "platform/ui/Accessible.h"

#include <gtest/gtest.h>

namespace kestrin::ui {
namespace {

TEST(Accessible, AScreenReaderHearsOnlyWhatChanged) {
    using C = AccessibleChange;
    AccessibleInfo bar{AccessibleRole::ProgressBar, "", false, false, 0, 0, 100};
    AccessibleInfo option{AccessibleRole::RadioButton, "KB", true, false, std::nullopt, 0, 100};
    // Takes the record by value, so each case gets a changed copy and the shared bar and option
    // stay untouched.
    auto with = [](AccessibleInfo info, auto change) {
        change(info);
        return info;
    };
    const std::tuple<const char*, AccessibleInfo, AccessibleInfo, std::vector<C>> cases[] = {
        {"nothing", bar, bar, {}},
        {"value", bar, with(bar, [](auto& i) { i.value = 40; }), {C::Value}},
        {"checked", option, with(option, [](auto& i) { i.checked = true; }), {C::Checked}},
        {"caption", option, with(option, [](auto& i) { i.name = "MB"; }), {C::Name}},
        {"caption and check", option, with(option, [](auto& i) { i.name = "MB", i.checked = true; }),
         {C::Name, C::Checked}},
        {"range only", bar, with(bar, [](auto& i) { i.maximum = 200; }), {}},
    };
    for (const auto& [what, before, after, heard] : cases)
        EXPECT_EQ(ChangesBetween(before, after), heard) << what;
}

} // namespace
} // namespace kestrin::ui
