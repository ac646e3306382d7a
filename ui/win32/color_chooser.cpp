#include "ui/win32/color_chooser.h"

#include <commdlg.h>

namespace ui::win32 {

namespace {

using ChooseColorFunction = BOOL(WINAPI*)(LPCHOOSECOLORW);

// comdlg32 is loaded when the dialog first opens, and kept: imported at start-up, it and the DLLs it
// brings in (shell32 and more) made a quarter of the program's start-up working set, for a dialog
// seldom opened. Null when Windows has no such function.
ChooseColorFunction ChooseColorEntry() {
    static const ChooseColorFunction entry = [] {
        const HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        // Through void (*)(), the one function type GCC converts from without a warning.
        return library ? reinterpret_cast<ChooseColorFunction>(
                             reinterpret_cast<void (*)()>(GetProcAddress(library, "ChooseColorW")))
                       : nullptr;
    }();
    return entry;
}

}  // namespace

std::optional<COLORREF> ColorChooser::ShowColor(COLORREF initial) {
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.rgbResult = initial;
    dialog.lpCustColors = customColors_.data();
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Without the dialog the colour stays, as after a cancel.
    const ChooseColorFunction chooseColor = ChooseColorEntry();
    if (!chooseColor || !chooseColor(&dialog)) return std::nullopt;
    return dialog.rgbResult;
}

}  // namespace ui::win32
