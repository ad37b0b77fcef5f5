/*
 * Checks the platform calls the program makes. IsFunctionExported matches module names with or
 * without ".dll" and regardless of case, but matches function names exactly. GetVersionEx refuses
 * a record of the wrong size, LoadCursor returns 0 for an ID it does not know, and a Timer ticks
 * through DoEvents until it is disabled.
 */
#include "platform/ui/Platform.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kestrin::ui {
namespace {

TEST(Platform, ExportTableAnswersTheMouseLeaveProbe) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"TrackMouseEvent", "User32", true},        {"TrackMouseEvent", "user32.dll", true},
        {"_TrackMouseEvent", "Comctl32", true},     {"TrackMouseEvent", "Comctl32", false},
        {"trackmouseevent", "User32", false},       {"NoSuchFunction", "User32", false},
        {"TrackMouseEvent", "NoSuchModule", false},
    };
    for (auto [function, module, expected] : cases)
        EXPECT_EQ(IsFunctionExported(function, module), expected) << function << " in " << module;
}

TEST(Platform, VersionRecordReportsTheNtFamily) {
    OSVERSIONINFO info;
    ASSERT_TRUE(GetVersionEx(info));
    EXPECT_TRUE(info.dwPlatformId & 2);
    OSVERSIONINFO wrongSize;
    wrongSize.dwOSVersionInfoSize = 156;
    // A record whose declared size is not the one expected is refused.
    EXPECT_FALSE(GetVersionEx(wrongSize));
}

TEST(Platform, HandCursorLoadsAndUnknownCursorsDoNot) {
    EXPECT_NE(LoadCursor(IDC_HAND), 0);
    EXPECT_EQ(LoadCursor(12345), 0);
}

TEST(Timer, TicksWhileEnabledAndStopsWhenDisabled) {
    Timer timer;
    int ticks = 0;
    timer.Tick = [&] {
        // The handler disables the timer from inside its third tick.
        if (++ticks == 3) timer.SetEnabled(false);
    };
    timer.SetInterval(10);
    // The deadline keeps the loop from hanging if the timer never fires.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ticks < 3 && std::chrono::steady_clock::now() < deadline)
        DoEvents();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Enabled());
    // 50 ms spans several 10 ms intervals, long enough for a stray tick to show.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < settle)
        DoEvents();
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace kestrin::ui
