// Redraw, BuildRegion and SetStyleColors: what choosing a style resets, the window's shape, the checked
// override and the clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/button/ButtonSheet.h"
#include "tests/controls/button/btTestAccess.h"
#include "tests/support/PixelExpect.h"

namespace {

using namespace kestrin;
using gdi::RGB;
using test::PixelsMatch;
using testing_support::HostedButton;

// The face every style without a colour of its own is reset to.
constexpr gdi::COLORREF kFace = RGB(240, 240, 240); // the system button face
constexpr gdi::COLORREF kBlack = RGB(0, 0, 0);

// The colours and focus-rectangle flag that selecting one style must leave on the button.
struct StyleRow {
    int style;
    gdi::COLORREF back, fore;
    bool showFocusRect;
};

TEST(SetStyleColors, ResetsFaceTextAndFocusRectPerStyle) {
    // The rows run in order on one button. So each row also shows that choosing a style overwrites
    // whatever the previous style set.
    const std::vector<StyleRow> table{
        {0, kFace, kBlack, true},
        {1, kFace, kBlack, true},
        {2, RGB(236, 235, 231), kBlack, false},
        {3, kFace, kBlack, false},
        {4, RGB(227, 227, 227), kBlack, false},
        {5, RGB(0, 109, 170), RGB(255, 255, 255), true},
        {6, RGB(213, 214, 225), kBlack, true},
        {7, RGB(173, 209, 255), kBlack, false},
        {8, kFace, kBlack, false},
        {9, kFace, kBlack, false},
        {10, RGB(173, 209, 255), kBlack, false},
        {11, kFace, kBlack, false},
        {12, kFace, kBlack, false},
        {13, RGB(202, 225, 252), kBlack, false},
        {14, RGB(208, 208, 208), kBlack, false},
        {15, RGB(167, 202, 230), kBlack, true},
    };
    HostedButton hosted(60, 24);
    bt& button = hosted.Button();
    for (const StyleRow& row : table) {
        button.ButtonStyle(row.style);
        EXPECT_EQ(button.BackColor(), row.back) << "style " << row.style;
        EXPECT_EQ(button.ForeColor(), row.fore) << "style " << row.style;
        EXPECT_EQ(button.ShowFocusRect(), row.showFocusRect) << "style " << row.style;
    }
}

TEST(SetStyleColors, UnknownStyleKeepsTheFaceButResetsTextAndFocusRect) {
    HostedButton hosted(60, 24);
    bt& button = hosted.Button();
    // Style 5 sets a blue face and white text. Style 20 then keeps that face but resets the text
    // to black and turns the focus rectangle off.
    button.ButtonStyle(5);
    button.ButtonStyle(20);
    EXPECT_EQ(button.BackColor(), RGB(0, 109, 170));
    EXPECT_EQ(button.ForeColor(), kBlack);
    EXPECT_FALSE(button.ShowFocusRect());
    button.ButtonStyle(5);
    // Moving from style 5's white text to style 6 must restore black text and switch the focus
    // rectangle back on.
    button.ButtonStyle(6);
    EXPECT_EQ(button.ForeColor(), kBlack);
    EXPECT_TRUE(button.ShowFocusRect());
}

struct ShapeRow {
    int style;
    // Points in client coordinates that must lie inside, or outside, the window region after the
    // style is chosen.
    std::vector<gdi::POINT> inside, outside;
};

TEST(BuildRegion, GivesEachStyleItsShape) {
    // 60 x 24: 3 x 3 and 4 x 4 ellipses cut one pixel a corner; 18 x 18 cuts 6, 4, 3, 2, 1, 1.
    const std::vector<ShapeRow> table{
        {0, {{0, 0}, {59, 23}}, {{60, 0}, {0, 24}}},
        {4, {{1, 0}, {0, 1}, {58, 23}}, {{0, 0}, {59, 0}, {0, 23}, {59, 23}}},
        {3, {{1, 0}, {58, 23}}, {{0, 0}, {59, 23}}},
        {14, {{6, 0}, {0, 6}, {1, 4}, {53, 0}}, {{5, 0}, {0, 5}, {3, 1}, {54, 0}, {59, 23}}},
        {20, {{0, 0}, {59, 23}}, {{60, 23}}},
    };
    // One button is reused, so the region must be rebuilt on every style change and not just added
    // to.
    HostedButton hosted(60, 24);
    bt& button = hosted.Button();
    for (const ShapeRow& row : table) {
        button.ButtonStyle(row.style);
        for (const gdi::POINT& p : row.inside)
            EXPECT_TRUE(Inside(button).mRegion.PtInRegion(p.x, p.y))
                << "style " << row.style << " (" << p.x << ", " << p.y << ")";
        for (const gdi::POINT& p : row.outside)
            EXPECT_FALSE(Inside(button).mRegion.PtInRegion(p.x, p.y))
                << "style " << row.style << " (" << p.x << ", " << p.y << ")";
    }
}

TEST(Redraw, RefreshesTheSizeAndClearsAStyleWithoutRenderer) {
    HostedButton hosted(60, 24);
    bt& button = hosted.Button();
    button.ButtonStyle(20);
    button.Caption("");
    // The cached size is zeroed so that Redraw must read 60 x 24 again and rebuild the client
    // rectangle from it.
    Inside(button).mWidth = Inside(button).mHeight = 0;
    button.Redraw();
    EXPECT_EQ(Inside(button).mWidth, 60);
    EXPECT_EQ(Inside(button).mHeight, 24);
    EXPECT_EQ(Inside(button).mClientRect, (gdi::RECT{0, 0, 60, 24}));
    // Style 20 has no renderer, so with an empty caption the whole client area is left as plain
    // button face.
    EXPECT_TRUE(
        PixelsMatch(button.Canvas(), {{0, 0, kFace}, {30, 12, kFace}, {59, 23, kFace}}, "style_20_cleared"));
}

TEST(Redraw, ACheckedButtonIsPaintedPressedExceptWhereTheStyleHasItsOwnCheckedLook) {
    HostedButton hosted(60, 24);
    bt& button = hosted.Button();
    for (int style : {0, 2, 3, 4, 7, 9, 20}) {
        button.ButtonStyle(style);
        button.CheckBoxMode(true);
        button.Value(true);
        // Forced to 1 (hot) before each Redraw, so the test can see whether Redraw raises it to 2
        // (pressed).
        Inside(button).mState = 1;
        button.Redraw();
        // Styles 0, 3 and 9 draw checked in their own way and keep state 1. Every other style
        // listed here is switched to 2.
        const bool ownLook = style == 0 || style == 3 || style == 9;
        EXPECT_EQ(Inside(button).mState, ownLook ? 1 : 2) << "style " << style;
        // Checkbox mode is turned off before the next style is selected.
        button.CheckBoxMode(false);
    }
}

} // namespace
