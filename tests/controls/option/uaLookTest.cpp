#include "OptionFormFixture.h"

#include "platform/ui/Platform.h"

#include <chrono>
#include <functional>
#include <thread>

namespace kestrin::testing {
namespace {

constexpr ui::OLE_COLOR kGrey = 0x0092A1A1; // RGB(161, 161, 146)

TEST_F(OptionForm, DisablingASelectedOptionShowsTheGreyGlyphAndCaption) {
    split->ForeColor(0x00800000);
    split->Value(true);

    split->Enabled(false);
    EXPECT_EQ(Shown(*split), 7);
    EXPECT_EQ(split->lbl.ForeColor(), kGrey);

    split->Enabled(true);
    EXPECT_EQ(Shown(*split), 4);
    EXPECT_EQ(split->lbl.ForeColor(), 0x00800000u);
}

TEST_F(OptionForm, ForeColorAssignedWhileDisabledTakesEffectWhenEnabled) {
    kb->Enabled(false);
    kb->ForeColor(0x000000FF);
    EXPECT_EQ(kb->ForeColor(), 0x000000FFu);
    EXPECT_EQ(kb->lbl.ForeColor(), kGrey);
    EXPECT_EQ(Shown(*kb), 3);

    kb->Enabled(true);
    EXPECT_EQ(kb->lbl.ForeColor(), 0x000000FFu);
    EXPECT_EQ(Shown(*kb), 0);
}

TEST_F(OptionForm, MovesShowHoverWithNoButtonAndPressedWithTheLeftButton) {
    MoveOver(*kb);
    EXPECT_EQ(Shown(*kb), 1);

    Harness::MouseDown(kb->Surface(), 10, 7, ui::vbRightButton);
    EXPECT_EQ(Shown(*kb), 2);
    Harness::MouseMove(kb->Surface(), 12, 7); // the right button alone is not a press
    EXPECT_EQ(Shown(*kb), 1);
    Harness::MouseUp(kb->Surface(), 12, 7, ui::vbRightButton);

    mb->Value(true);
    Harness::MouseDown(mb->Surface(), 10, 7);
    Harness::MouseMove(mb->Surface(), 12, 7);
    EXPECT_EQ(Shown(*mb), 6);
    Harness::MouseUp(mb->Surface(), 12, 7);
}

TEST_F(OptionForm, MouseDownIsRaisedAfterThePressedLook) {
    std::vector<int> seen;
    merge->Event.MouseDown = [&](std::int16_t& Button, std::int16_t&, float&, float&) {
        seen.push_back(Button);
        seen.push_back(Shown(*merge));
    };

    Harness::MouseDown(merge->Surface(), 60, 7, ui::vbMiddleButton);
    Harness::MouseUp(merge->Surface(), 60, 7, ui::vbMiddleButton);

    EXPECT_EQ(seen, (std::vector<int>{ui::vbMiddleButton, 2}));
}

// The glyph box and the caption pass their input on: a move over either counts as a move over the
// option at that part's corner, inside the option even where the glyph box sticks out above it.
TEST_F(OptionForm, MovesOverTheGlyphAndTheCaptionCountAsMovesOverTheOption) {
    std::vector<std::pair<float, float>> moves;
    split->Event.MouseMove = [&](std::int16_t&, std::int16_t&, float& X, float& Y) {
        moves.emplace_back(X, Y);
    };

    Harness::MouseMove(split->p.Surface(), 8, 8);
    EXPECT_EQ(Shown(*split), 1);
    MoveAway();
    split->Timer1.Tick();
    Harness::MouseMove(split->lbl.Surface(), 5, 3);
    EXPECT_EQ(Shown(*split), 1);

    const float captionTop = split->lbl.Surface().PixelTop();
    EXPECT_EQ(moves, (std::vector<std::pair<float, float>>{{0.0f, 0.0f}, {20.0f, captionTop}}));
}

// Leaving: the 10 ms poll finds the cursor outside, stops, raises MouseOut and shows the normal look.
TEST_F(OptionForm, LeavingReturnsToTheNormalLookAtTheNextPoll) {
    int outs = 0;
    kb->Event.MouseOut = [&] { ++outs; };
    EXPECT_EQ(kb->Timer1.Interval(), 10);

    MoveOver(*kb);
    ASSERT_EQ(Shown(*kb), 1);
    kb->Timer1.Tick(); // the cursor is still over it
    EXPECT_EQ(Shown(*kb), 1);
    EXPECT_EQ(outs, 0);

    MoveAway();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (outs == 0 && std::chrono::steady_clock::now() < deadline) {
        Harness::ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(Shown(*kb), 0);
    EXPECT_FALSE(kb->Timer1.Enabled());
}

// One step of the glyph walk: what happens, and the picture shown after it.
struct Step {
    const char* what;
    std::function<void(OptionForm&, ua&)> act;
    int picture;
};

// Walks the glyph table in ua.h on one option. The poll timer is driven by hand (interval 0 stops
// its clock), so each "poll" below is exactly one tick.
TEST_F(OptionForm, GlyphLooksFollowTheStateTable) {
    ua& option = *merge;
    option.Timer1.SetInterval(0);
    auto poll = [](OptionForm&, ua& o) { o.Timer1.Tick(); };
    auto away = [](OptionForm& f, ua&) { f.MoveAway(); };
    const std::vector<Step> steps = {
        {"Value assigned false", [](OptionForm&, ua& o) { o.Value(false); }, 0},
        {"move over, no button: hover", [](OptionForm&, ua& o) { MoveOver(o); }, 1},
        {"poll with the cursor inside: no change", poll, 1},
        {"right button down: pressed", [](OptionForm&, ua& o) { Harness::MouseDown(o.Surface(), 9, 7, 2); },
         2},
        {"right button up: no change", [](OptionForm&, ua& o) { Harness::MouseUp(o.Surface(), 9, 7, 2); }, 2},
        {"cursor outside, not yet polled", away, 2},
        {"poll finds it outside: normal", poll, 0},
        {"left button down: pressed", [](OptionForm&, ua& o) { Harness::MouseDown(o.Surface(), 9, 7); }, 2},
        {"held left button dragged outside",
         [](OptionForm&, ua& o) { Harness::MouseMove(o.Surface(), 9, 40); }, 2},
        {"poll finds it outside: normal", poll, 0},
        {"held left button moved back in: pressed",
         [](OptionForm&, ua& o) { Harness::MouseMove(o.Surface(), 9, 7); }, 2},
        {"left button up inside, click: normal selected",
         [](OptionForm&, ua& o) { Harness::MouseUp(o.Surface(), 9, 7); }, 4},
        {"next move: hover selected", [](OptionForm&, ua& o) { Harness::MouseMove(o.Surface(), 11, 7); }, 5},
        {"Enabled assigned false: disabled", [](OptionForm&, ua& o) { o.Enabled(false); }, 7},
        {"Value assigned false while disabled", [](OptionForm&, ua& o) { o.Value(false); }, 3},
        {"Value assigned true while disabled", [](OptionForm&, ua& o) { o.Value(true); }, 7},
        {"Enabled assigned true: normal", [](OptionForm&, ua& o) { o.Enabled(true); }, 4},
        {"move over: hover", [](OptionForm&, ua& o) { MoveOver(o); }, 5},
        {"Value assigned false: normal", [](OptionForm&, ua& o) { o.Value(false); }, 0},
    };
    for (const Step& step : steps) {
        step.act(*this, option);
        EXPECT_EQ(Shown(option), step.picture) << step.what;
    }
}

} // namespace
} // namespace kestrin::testing
