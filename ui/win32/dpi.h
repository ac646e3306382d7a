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

// The DPI functions of Windows 10 (version 1607 on): null where the system lacks them,
// as Windows 7 and 8.1 do, and the program still runs there at 96 dpi.
struct DpiFunctions {
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
};

// This system's, looked up in user32 once.
const DpiFunctions& SystemDpiFunctions();

// GetDpiForWindow where there is one, 96 otherwise.
UINT WindowDpi(const DpiFunctions& functions, HWND window);

// GetSystemMetricsForDpi where there is one, the system DPI's figure otherwise.
int SystemMetric(const DpiFunctions& functions, int index, UINT dpi);

// The window rectangle around a client rectangle, frame and menu bar included.
RECT OuterRect(const DpiFunctions& functions, RECT client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace ui::win32
