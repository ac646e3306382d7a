#pragma once
// The common controls, looked up by name when asked for: the program imports nothing
// from comctl32, so it starts and its window opens on a system without the library.

#include <windows.h>

namespace ui::win32 {

// Registers the classes of `classes` (ICC_... flags). Whether the call could be made:
// false when the library or its function is missing.
bool InitCommonControlClasses(DWORD classes);

}  // namespace ui::win32
