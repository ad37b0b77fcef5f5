#pragma once

#include "platform/ui/win32/SystemHeaders.h"

namespace kestrin::ui::SystemWindows {

// The window class of every window of ours, and the one procedure they all share (the EDIT
// controls of text boxes are subclassed with it too).
inline constexpr const wchar_t* kClassName = L"KestrinWindow";
::LRESULT CALLBACK Procedure(::HWND hwnd, ::UINT msg, ::WPARAM wParam, ::LPARAM lParam);

// Registers the class and creates the parking window, on the window's thread; once.
void Start();
// The window's thread: the one that called Start.
DWORD ThreadId();
// A hidden top-level window: the parent of child windows that have none yet, and the receiver
// of the work posted to the window's thread.
::HWND Parking();
// Whether the system window is one of ours.
bool Ours(::HWND hwnd);

// The private message that tells the parking window to run the work posted to the window's
// thread, and the parking window's timer that does it when input or painting waited.
inline constexpr ::UINT kRunPosted = WM_APP + 1;
inline constexpr ::UINT_PTR kRunTimer = 1;
// Runs the work posted to the window's thread (WindowThread.cpp), on kRunPosted (timer false)
// or on the timer.
void RunPosted(bool timer);

// Hands one message to its window; false when it was a quit message (its exit code in
// `exitCode`). Keys that move the focus within a form go to the form instead.
bool Dispatch(const MSG& msg, int& exitCode);

} // namespace kestrin::ui::SystemWindows
