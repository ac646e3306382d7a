#pragma once
// The window's figures are twips; on screen they become pixels at the window's own
// DPI, so that a monitor at 144 dpi gets a window half as large again.

#include <windows.h>

#include "ui/twips.h"

namespace ui::win32 {

inline constexpr int kTwipsPerInch = 1440;

// GetDpiForWindow where Windows has it (10, version 1607 on), 96 otherwise.
UINT WindowDpi(HWND window);

inline int TwipsToPixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch); }
inline int PixelsToTwips(int pixels, UINT dpi) { return MulDiv(pixels, kTwipsPerInch, static_cast<int>(dpi)); }

inline RECT TwipsToPixels(const TwipsRect& r, UINT dpi) {
    const int left = TwipsToPixels(r.left, dpi);
    const int top = TwipsToPixels(r.top, dpi);
    return {left, top, left + TwipsToPixels(r.width, dpi), top + TwipsToPixels(r.height, dpi)};
}

// The window rectangle around a client rectangle, frame and menu bar included.
RECT OuterRect(RECT client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace ui::win32
