#pragma once
// The window's figures are kept in twips, the unit its layout was drawn in: 1440 to
// the inch, so 15 to a pixel at 96 dots per inch. Every front-end turns them into
// pixels here, at the DPI of its screen.

namespace ui {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kStandardDpi = 96;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Rounded to the nearest pixel, a half upwards: a few figures (5900, 5660) are not
// whole pixels at 96 dpi, and many are not at 144.
constexpr int TwipsToPixels(int twips, int dpi) { return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch; }

// Each of the four figures on its own, so that a control keeps its size wherever it lies.
constexpr PixelRect TwipsToPixels(const TwipsRect& r, int dpi) {
    return {TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi), TwipsToPixels(r.width, dpi),
            TwipsToPixels(r.height, dpi)};
}

}  // namespace ui
