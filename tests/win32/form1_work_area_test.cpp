// The start position is clamped to the work area. Run on a Wine desktop of its own,
// 400 by 300 pixels (in_small_desktop.sh), where the window as created, 399 client
// pixels wide and its frame, cannot stand where it asks, its client area's corner
// at (273, 193): it moves to the left edge, and up until its bottom edge is the
// work area's.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"

using namespace win32test;

TEST(Form1WorkArea, TheStartPositionIsClampedToASmallWorkArea) {
    StartedForm1 form;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(form.window(), MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT expectedArea{0, 0, 400, 300};
    ASSERT_TRUE(EqualRect(&monitor.rcWork, &expectedArea)) << "not on the small desktop";

    RECT placed;
    GetWindowRect(form.window(), &placed);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.bottom, 300);
    EXPECT_GE(placed.top, 0);
}
