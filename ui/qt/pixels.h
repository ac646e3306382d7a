#pragma once
// Twips as Qt's device-independent pixels, which are pixels at 96 dpi.

#include <QRect>

#include "ui/twips.h"

namespace ui {

constexpr int ToPixels(int twips) { return TwipsToPixels(twips, kStandardDpi); }

constexpr QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }
constexpr PixelRect ToPixelRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

constexpr QRect ToPixels(const TwipsRect& r) { return ToQRect(TwipsToPixels(r, kStandardDpi)); }

}  // namespace ui
