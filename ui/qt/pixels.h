#pragma once
// Twips as Qt's device-independent pixels, which are pixels at 96 dpi, and the frame
// allowance that Qt needs because it leaves the window frame to the window system.

#include <QRect>

#include "ui/twips.h"

namespace ui {

// Taken off the window's outer widths to give its client width: the standard
// widths then end just past the standard block's margin (x = 3135 + 120) and
// before the scientific frame (x = 3360); the scientific width shows both.
inline constexpr int kFrameAllowance = 90;

constexpr int ToPixels(int twips) { return TwipsToPixels(twips, kStandardDpi); }

constexpr QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }
constexpr PixelRect ToPixelRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

constexpr QRect ToPixels(const TwipsRect& r) { return ToQRect(TwipsToPixels(r, kStandardDpi)); }

}  // namespace ui
