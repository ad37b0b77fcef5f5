// Input of the button: mouse, keys, access keys and focus.
//
// The visual state mState (0 normal, 1 hot, 2 down); every row ends in Redraw unless marked.
//
//   trigger              | condition                                   | mState becomes
//   ---------------------+---------------------------------------------+-------------------------
//   left button down     | mHover                                      | 2 (unchanged otherwise)
//   mouse move           | mHover and mLeftDown                        | 2
//   mouse move           | mHover, not mLeftDown, not mSpaceDown       | 1
//   left button up       | any                                         | unchanged
//   double click (left)  | any                                         | 2
//   space down           | not mLeftDown, not CheckBoxMode             | 2
//   space up             | not mHover                                  | 0
//   space up             | mHover and mLeftDown                        | 2
//   space up             | mHover, not mLeftDown                       | 1
//   access key           | CheckBoxMode and Value turned False         | 0
//   focus gained         | mHover                                      | 1 (no repaint)
//   focus gained         | not mHover, not mLeftDown                   | 0 (no repaint)
//   focus lost           | mParentActive and mHover                    | 1, else 0
//   mouse enters (hook)  | not mSpaceDown                              | 1
//   mouse leaves (hook)  | not mSpaceDown and Enabled                  | 0
//   parent (de)activated | any                                         | 0
//
// Events keep this order: Click before MouseUp, Click before KeyUp, the replayed MouseDown
// before DblClick. An event handler may destroy the button (the exit button unloads the form),
// so nothing touches the button after an event unless it is still alive.

#include "controls/button/bt.h"

#include "platform/ui/Platform.h"
#include "platform/ui/Raise.h"

namespace kestrin {

void bt::SetHandCursor() {
    // No cursor at all would hide the pointer over the button.
    if (mHandPointer && mHandCursor != 0) ui::SetCursor(mHandCursor);
}

void bt::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    mLastButton = Button;
    mLastShift = Shift;
    mLastX = X;
    mLastY = Y;
    SetHandCursor();
    if (Button != ui::vbLeftButton) return;
    mHasFocus = true;
    mLeftDown = true;
    if (mHover && mState != 2) mState = 2;
    Redraw();
    ui::Raise(*this, Event.MouseDown, Button, Shift, X, Y);
}

void bt::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    ui::POINTAPI cursor;
    ui::GetCursorPos(cursor);
    if (ui::WindowFromPoint(cursor) != hWnd()) {
        const bool wasOver = mHover;
        mHover = false;
        // One leave per stay; a captured drag outside the button sends many moves.
        if (wasOver && !ui::Raise(*this, Event.MouseLeave)) return;
    }
    TrackMouseLeave(hWnd());
    if (mHover) {
        SetHandCursor();
        if (mLeftDown)
            mState = 2;
        else if (!mSpaceDown)
            mState = 1;
        Redraw();
    }
    ui::Raise(*this, Event.MouseMove, Button, Shift, X, Y);
}

void bt::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    SetHandCursor();
    if (Button == ui::vbLeftButton) {
        mLeftDown = false;
        if (X > 0 && Y > 0 && X < ScaleWidth() && Y < ScaleHeight()) {
            if (mCheckBoxMode) mValue = !mValue;
            Redraw();
            if (!ui::Raise(*this, Event.Click)) return;
        }
    }
    ui::Raise(*this, Event.MouseUp, Button, Shift, X, Y);
}

void bt::DblClick() {
    SetHandCursor();
    if (mLastButton != ui::vbLeftButton) return;
    ui::SetCapture(hWnd());
    mState = 2;
    Redraw();
    auto alive = Alive();
    MouseDown(mLastButton, mLastShift, mLastX, mLastY);
    if (alive.expired()) return;
    ui::Raise(*this, Event.DblClick);
}

void bt::KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
    if (KeyCode == ui::VK_RETURN && !ui::Raise(*this, Event.Click)) return;
    if (KeyCode == ui::VK_SPACE) {
        if (!mLeftDown) {
            if (Shift == ui::vbAltMask) return;
            mSpaceDown = true;
            if (mCheckBoxMode) {
                mValue = !mValue;
            } else if (mState != 2) {
                mState = 2;
                Redraw();
            }
        }
        if (ui::GetCapture() != hWnd()) {
            ui::ReleaseCapture();
            ui::SetCapture(hWnd());
        }
    }
    if (KeyCode == ui::VK_LEFT || KeyCode == ui::VK_UP) ui::SendKeys("+{TAB}");
    if (KeyCode == ui::VK_RIGHT || KeyCode == ui::VK_DOWN) ui::SendKeys("{TAB}");
    ui::Raise(*this, Event.KeyDown, KeyCode, Shift);
}

void bt::KeyUp(std::int16_t KeyCode, std::int16_t Shift) {
    if (KeyCode != ui::VK_SPACE) return;
    const bool leftHeld = mLeftDown;
    bool click = true;
    if (!mHover) {
        mState = 0;
    } else if (mLeftDown) {
        mState = 2;
        click = false;
    } else {
        mState = 1;
    }
    Redraw();
    if (click && !ui::Raise(*this, Event.Click)) return;
    if (!ui::Raise(*this, Event.KeyUp, KeyCode, Shift)) return;
    mSpaceDown = false;
    mLeftDown = false;
    // The space bar took the mouse capture; keep it only for a left button still held, or
    // the next click anywhere else would land on this button.
    if (!leftHeld && ui::GetCapture() == hWnd()) ui::ReleaseCapture();
}

void bt::AccessKeyPress(std::int16_t KeyAscii) {
    if (!mEnabled) return;
    if (mSpaceDown) {
        mSpaceDown = false;
        mLeftDown = false;
    }
    if (mCheckBoxMode) {
        if (KeyAscii == ui::VK_ESCAPE || KeyAscii == ui::VK_RETURN) return;
        mValue = !mValue;
        if (!mValue) mState = 0;
        Redraw();
    }
    auto alive = Alive();
    ui::DoEvents();
    if (alive.expired()) return;
    ui::Raise(*this, Event.Click);
}

void bt::GotFocus() {
    mHasFocus = true;
    if (mHover)
        mState = 1;
    else if (!mLeftDown)
        mState = 0;
}

void bt::LostFocus() {
    mHasFocus = false;
    mLeftDown = false;
    mSpaceDown = false;
    mState = mParentActive && mHover ? 1 : 0;
    Redraw();
    if (mDisplayAsDefault) Redraw();
}

bool bt::IsFunctionExported(const std::string& FunctionName, const std::string& ModuleName) {
    return ui::IsFunctionExported(FunctionName, ModuleName);
}

void bt::TrackMouseLeave(ui::HWND hWnd) {
    if (!mTrackOK) return;
    // The User32 and Comctl32 entry points are one service on this platform.
    ui::TRACKMOUSEEVENT record;
    record.dwFlags = ui::TME_LEAVE;
    record.hwndTrack = hWnd;
    ui::TrackMouseEvent(record);
}

void bt::ProbeMouseTracking() {
    mTrackOK = true;
    mTrackUser32 = IsFunctionExported("TrackMouseEvent", "User32");
    if (!mTrackUser32 && !IsFunctionExported("_TrackMouseEvent", "Comctl32")) mTrackOK = false;
}

} // namespace kestrin
