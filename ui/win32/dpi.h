#pragma once
// The window's DPI, and its frame at that DPI. Twips become pixels through
// ui::TwipsToPixels at the window's own DPI, so that a monitor at 144 dpi gets a
// window half as large again.

#include <windows.h>

#include "ui/twips.h"

namespace ui::win32 {

// Win32's rectangles run to their right and bottom edges; the shared ones give sizes.
constexpr RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }
constexpr PixelRect ToPixelRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// GetDpiForWindow where Windows has it (10, version 1607 on), 96 otherwise.
UINT WindowDpi(HWND window);

// GetSystemMetricsForDpi where Windows has it, the system DPI's figure otherwise.
int SystemMetric(int index, UINT dpi);

// The window rectangle around a client rectangle, frame and menu bar included.
RECT OuterRect(RECT client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace ui::win32
