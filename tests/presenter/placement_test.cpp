// Where a window starts: where it was asked to be when it fits the work area, else
// moved just enough to fit; one larger than the work area keeps its top-left corner
// on it, so that its title bar and menus can be reached.

#include "ui/placement.h"

#include <gtest/gtest.h>

namespace {

using ui::PixelRect;

// A work area below a taskbar at the top of a 1920 x 1080 screen.
constexpr PixelRect kWorkArea{0, 40, 1920, 1040};

struct Row {
    const char* what;
    PixelRect asked;
    PixelRect placed;
};

const Row kRows[] = {
    {"inside, untouched", {100, 120, 400, 300}, {100, 120, 400, 300}},
    {"filling it exactly", {0, 40, 1920, 1040}, {0, 40, 1920, 1040}},
    {"past the right and bottom edges", {1700, 900, 400, 300}, {1520, 780, 400, 300}},
    {"past the left and top edges", {-50, 10, 400, 300}, {0, 40, 400, 300}},
    {"wider than the work area", {300, 120, 2000, 300}, {0, 120, 2000, 300}},
    {"taller than the work area", {300, 120, 400, 1200}, {300, 40, 400, 1200}},
    {"larger both ways", {300, 120, 2000, 1200}, {0, 40, 2000, 1200}},
};

TEST(ClampToWorkArea, MovesAWindowOnlyAsFarAsItMustAndKeepsItsCornerOnTheWorkArea) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        const PixelRect placed = ui::ClampToWorkArea(row.asked, kWorkArea);
        EXPECT_EQ(placed.left, row.placed.left);
        EXPECT_EQ(placed.top, row.placed.top);
        EXPECT_EQ(placed.width, row.placed.width);
        EXPECT_EQ(placed.height, row.placed.height);
    }
}

}  // namespace
