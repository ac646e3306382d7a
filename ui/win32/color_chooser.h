#pragma once
// CommonDialog1: the system's colour dialog, remembering the last confirmed colour
// (and the custom colours the user mixed) for as long as the program runs.

#include <windows.h>

#include <array>

namespace ui::win32 {

class ColorChooser {
public:
    explicit ColorChooser(HWND owner) : owner_(owner), color_(GetSysColor(COLOR_WINDOWTEXT)) {}

    // Opens on the remembered colour and returns when the user has closed the
    // dialog; a cancel keeps the colour.
    void ShowColor();
    // Until the first confirmed choice: the system's window-text colour.
    COLORREF Color() const { return color_; }

private:
    HWND owner_;
    COLORREF color_;
    std::array<COLORREF, 16> customColors_{};
};

}  // namespace ui::win32
