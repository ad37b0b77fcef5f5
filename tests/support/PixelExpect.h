#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Png.h"

// Pixel expectations for every test that draws: a table of (x, y, colour) or an ink map checked
// against a canvas. What a failing look drew is written to a PNG, so it can be looked at.
namespace kestrin::test {

// One pinned pixel of a look; `what` says which part of the look it is, for the failure message.
struct Px {
    int x;
    int y;
    gdi::COLORREF colour;
    std::string what = {};
};

// Where tests write the pictures they are asked for or fail with: $KESTRIN_TEST_OUTPUT, else
// ./test-output (created on demand).
inline std::string TestOutputPath(const std::string& fileName) {
    const char* folder = std::getenv("KESTRIN_TEST_OUTPUT");
    const std::filesystem::path dir = folder && *folder ? folder : "test-output";
    std::filesystem::create_directories(dir);
    return (dir / fileName).string();
}

// "#RRGGBB" for messages.
inline std::string HexText(gdi::COLORREF colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", gdi::GetRValue(colour), gdi::GetGValue(colour),
                  gdi::GetBValue(colour));
    return text;
}

// Every pixel of the table has its colour. When one does not, the canvas is written to
// TestOutputPath(look + ".png") and the failure names each wrong pixel and the file.
inline ::testing::AssertionResult PixelsMatch(const gdi::Canvas& canvas, const std::vector<Px>& table,
                                              const std::string& look) {
    std::string wrong;
    for (const Px& p : table) {
        const gdi::COLORREF seen = canvas.GetPixel(p.x, p.y);
        if (seen == p.colour) continue;
        wrong += "\n  (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")" +
                 (p.what.empty() ? "" : " " + p.what) + ": expected " + HexText(p.colour) + ", saw " +
                 HexText(seen);
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    const std::string png = TestOutputPath(look + ".png");
    gdi::SavePng(canvas, png);
    return ::testing::AssertionFailure() << look << ":" << wrong << "\n  what was drawn: " << png;
}

inline void ExpectPixels(const gdi::Canvas& canvas, const std::vector<Px>& table, const std::string& look) {
    EXPECT_TRUE(PixelsMatch(canvas, table, look));
}

// Every pixel of the canvas as one string a row, '#' where the pixel is `ink`, '.' elsewhere: for
// comparing a whole small drawing with a picture in the test.
inline std::vector<std::string> InkMap(const gdi::Canvas& canvas, gdi::COLORREF ink) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.Width(); ++x)
            row += canvas.GetPixel(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline void ExpectInkMap(const gdi::Canvas& canvas, gdi::COLORREF ink,
                         const std::vector<std::string>& expected, const std::string& look) {
    const std::vector<std::string> drawn = InkMap(canvas, ink);
    if (drawn == expected) return;
    std::string text;
    for (const auto& row : drawn)
        text += "  " + row + "\n";
    const std::string png = TestOutputPath(look + ".png");
    gdi::SavePng(canvas, png);
    ADD_FAILURE() << look << ": drawn\n" << text << "written to " << png;
}

} // namespace kestrin::test
