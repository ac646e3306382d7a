#pragma once
// A message box of the window's, modal to it, with the style's buttons and icon.

#include <string_view>

#include "engine/messages.h"

class QWidget;

namespace ui {

// Returns when the user has closed the box.
void ShowModalMessage(QWidget& owner, std::u16string_view text, std::u16string_view title, calc::MessageStyle style);

}  // namespace ui
