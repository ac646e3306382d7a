#pragma once
// Where the window starts on the screen: its client area's corner at the place the
// tables give, unless that would leave part of it off the work area; it then moves
// just enough to fit, and a window larger than the work area keeps its top-left
// corner on it.

#include <algorithm>

#include "ui/twips.h"

namespace ui {

constexpr PixelRect ClampToWorkArea(PixelRect window, const PixelRect& workArea) {
    window.left = std::min(window.left, workArea.left + workArea.width - window.width);
    window.top = std::min(window.top, workArea.top + workArea.height - window.height);
    window.left = std::max(window.left, workArea.left);
    window.top = std::max(window.top, workArea.top);
    return window;
}

}  // namespace ui
