#pragma once
// The window's figures are kept in twips, the unit its layout was drawn in: 1440 to
// the inch, so 15 to a pixel at 96 dots per inch. Each front-end turns them into
// its own pixels.

namespace ui {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

}  // namespace ui
