#pragma once
// What the repaint benchmark clicks and watches, read from the window's control table, so that the floor
// window and the probe place them exactly where the calculator does: the digit key "7" and the display.

#include <algorithm>

#include "ui/controls.h"

namespace repaint {

inline constexpr const ui::KeyControl& kClickedKey =
    *std::ranges::find(ui::kKeyControls, std::optional(calc::Key::Digit7), &ui::KeyControl::key);

}  // namespace repaint
