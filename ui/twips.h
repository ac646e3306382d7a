#pragma once
// The window's figures are kept in twips, the unit its layout was drawn in:
// 15 twips make one device-independent pixel.

#include <QRect>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Rounded to the nearest pixel: a few figures (5900, 5660) are not whole pixels.
constexpr int ToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect ToPixels(const TwipsRect& r) {
    return QRect(ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height));
}

}  // namespace ui
