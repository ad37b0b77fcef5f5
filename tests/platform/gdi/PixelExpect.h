#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Png.h"

namespace kestrin::gdi::test {

struct Px {
    int x;
    int y;
    COLORREF color;
};

inline std::string FailurePath(const std::string& look) {
    return std::string(KESTRIN_GDI_TEST_OUTPUT) + "/" + look + ".png";
}

// Checks each (x, y, colour) of a look; on a mismatch writes the canvas as <look>.png next to
// the test binary.
inline void ExpectPixels(const Canvas& canvas, const std::vector<Px>& expected, const std::string& look) {
    bool failed = false;
    for (const Px& p : expected) {
        const COLORREF got = canvas.GetPixel(p.x, p.y);
        if (got == p.color) continue;
        failed = true;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s: pixel (%d, %d) is #%06X, expected #%06X (0x00BBGGRR)",
                      look.c_str(), p.x, p.y, got, p.color);
        ADD_FAILURE() << buf;
    }
    if (failed) {
        SavePng(canvas, FailurePath(look));
        ADD_FAILURE() << look << ": what was drawn is in " << FailurePath(look);
    }
}

// Every pixel of the canvas as one string of rows, '#' where the pixel is `ink`, '.' elsewhere:
// for comparing a whole small drawing with a picture in the test.
inline std::vector<std::string> InkMap(const Canvas& canvas, COLORREF ink) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.Width(); ++x)
            row += canvas.GetPixel(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline void ExpectInkMap(const Canvas& canvas, COLORREF ink, const std::vector<std::string>& expected,
                         const std::string& look) {
    const std::vector<std::string> got = InkMap(canvas, ink);
    if (got == expected) return;
    std::string text;
    for (const auto& row : got)
        text += "  " + row + "\n";
    SavePng(canvas, FailurePath(look));
    ADD_FAILURE() << look << ": drawn\n" << text << "written to " << FailurePath(look);
}

} // namespace kestrin::gdi::test
