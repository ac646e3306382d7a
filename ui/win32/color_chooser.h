#pragma once
// CommonDialog1: the system's colour dialog. It keeps the custom colours the user
// mixed for as long as the program runs; which colour it opens on is the caller's.

#include <windows.h>

#include <array>
#include <optional>

namespace ui::win32 {

class ColorChooser {
public:
    explicit ColorChooser(HWND owner) : owner_(owner) {}

    // Opens on `initial` and returns when the user has closed the dialog: the
    // confirmed colour, nothing on cancel.
    std::optional<COLORREF> ShowColor(COLORREF initial);

private:
    HWND owner_;
    std::array<COLORREF, 16> customColors_{};
};

}  // namespace ui::win32
