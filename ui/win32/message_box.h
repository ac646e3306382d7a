#pragma once
// The window's message boxes: the engine's messages and the About box.

#include <windows.h>

#include <string_view>

#include "engine/messages.h"

namespace ui::win32 {

// Modal to `owner`; returns when the user has closed the box.
void ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view title, calc::MessageStyle style);

}  // namespace ui::win32
