#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"

namespace kestrin::testing_support {

// One pinned pixel of a look.
struct Px {
    int x, y;
    gdi::COLORREF colour;
};

// Every pixel of the table has its colour; when one does not, what the canvas holds is written to
// <output folder>/<look>.png and the failure names each wrong pixel and the file.
::testing::AssertionResult PixelsMatch(const gdi::Canvas& canvas, const std::vector<Px>& table,
                                       const std::string& look);

// Where tests write the pictures they are asked for or fail with: $KESTRIN_TEST_OUTPUT, else
// ./test-output (created on demand).
std::string TestOutputPath(const std::string& fileName);

// "(r, g, b)" for messages.
std::string Describe(gdi::COLORREF colour);

} // namespace kestrin::testing_support
