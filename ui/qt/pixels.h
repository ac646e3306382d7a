#pragma once
// Twips as Qt's device-independent pixels, and the frame allowance that Qt needs
// because it leaves the window frame to the window system.

#include <QRect>

#include "ui/twips.h"

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Taken off the window's outer widths to give its client width: the standard
// widths then end just past the standard block's margin (x = 3135 + 120) and
// before the scientific frame (x = 3360); the scientific width shows both.
inline constexpr int kFrameAllowance = 90;

// Rounded to the nearest pixel: a few figures (5900, 5660) are not whole pixels.
constexpr int ToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect ToPixels(const TwipsRect& r) {
    return QRect(ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height));
}

}  // namespace ui
