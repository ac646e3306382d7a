#include "ui/win32/color_chooser.h"

#include <commdlg.h>

namespace ui::win32 {

std::optional<COLORREF> ColorChooser::ShowColor(COLORREF initial) {
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.rgbResult = initial;
    dialog.lpCustColors = customColors_.data();
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&dialog)) return std::nullopt;
    return dialog.rgbResult;
}

}  // namespace ui::win32
