#include "ui/win32/color_chooser.h"

#include <commdlg.h>

namespace ui::win32 {

void ColorChooser::ShowColor() {
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.rgbResult = color_;
    dialog.lpCustColors = customColors_.data();
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (ChooseColorW(&dialog)) color_ = dialog.rgbResult;
}

}  // namespace ui::win32
