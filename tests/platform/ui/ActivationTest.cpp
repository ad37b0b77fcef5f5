/*
 * Replaces a form's window procedure with a hook that records WM_NCACTIVATE and WM_ACTIVATE with
 * their wParam and then passes every message on. It then shows, deactivates and reactivates the
 * form through Harness, checking each time that the non-client message comes before WM_ACTIVATE
 * and that Active() follows.
 */
#include "platform/ui/Form.h"
#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrin::ui {
namespace {

using testing::Harness;

class NotedForm : public Form {
  public:
    std::vector<std::string> handlers;
    void Activate() override { handlers.push_back("Activate"); }
    void Deactivate() override { handlers.push_back("Deactivate"); }
};

TEST(Activation, ActivationAndDeactivationReachAHookedFormProcedure) {
    NotedForm form;
    form.SetClientSize(3000, 2000);
    std::vector<std::pair<UINT, WPARAM>> seen;
    // The lambda reads previous by reference when a message arrives, which is after SetWindowProc
    // has returned and set it; skipping CallWindowProc would keep the form's own Activate and
    // Deactivate from running.
    WndProc previous = SetWindowProc(form.hWnd(), [&](HWND h, UINT msg, WPARAM w, LPARAM l) {
        if (msg == WM_ACTIVATE || msg == WM_NCACTIVATE) seen.emplace_back(msg, w);
        return CallWindowProc(previous, h, msg, w, l);
    });
    ASSERT_TRUE(Harness::ShowForm(form));
    const std::vector<std::pair<UINT, WPARAM>> activated{{WM_NCACTIVATE, 1}, {WM_ACTIVATE, WA_ACTIVE}};
    EXPECT_EQ(seen, activated);
    EXPECT_TRUE(form.Active());

    // Cleared so each step is compared only with the messages it caused.
    seen.clear();
    ASSERT_TRUE(Harness::Deactivate(form));
    const std::vector<std::pair<UINT, WPARAM>> deactivated{{WM_NCACTIVATE, 0}, {WM_ACTIVATE, WA_INACTIVE}};
    EXPECT_EQ(seen, deactivated);
    EXPECT_FALSE(form.Active());

    seen.clear();
    ASSERT_TRUE(Harness::Activate(form));
    EXPECT_EQ(seen, activated);
    // The form's own handlers run from the bottom of the chain.
    EXPECT_EQ(form.handlers, (std::vector<std::string>{"Activate", "Deactivate", "Activate"}));
}

} // namespace
} // namespace kestrin::ui
