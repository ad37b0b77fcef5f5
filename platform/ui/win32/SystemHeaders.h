#pragma once

// windows.h for the host's Windows backend. The host's own headers name their messages, key
// codes, types and functions as the system does (WM_PAINT, HWND, SendMessage, MessageBox, RGB,
// ...), and windows.h defines some of those names as macros: so they come first, here, and the
// macros that would rename our functions go. The message numbers are the system's, so WM_...
// mean the same on either side; the host's HWND is its own handle, the system's is ::HWND.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Host.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
// The drawing layer's headers, then windows.h.
#include "platform/gdi/win32/SystemHeaders.h"

#undef SendMessage
#undef MessageBox
#undef DefWindowProc
#undef CallWindowProc
#undef TEXTMETRIC
