#pragma once

#include "platform/ui/testing/Harness.h"

#include <gtest/gtest.h>

namespace kestrin::test {

// A test with a window of type W shown for it, unloaded afterwards unless the test did.
template <class W>
class ShownWindow : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ui::testing::Harness::ShowForm(window)); }
    void TearDown() override {
        if (window.Loaded()) window.Unload();
    }
    W window;
};

} // namespace kestrin::test
