#pragma once

// windows.h for the file layer's Windows sources, without the macros that would rename the
// layer's own functions (ReplaceFile would become ReplaceFileW).
#include <windows.h>

#undef ReplaceFile
