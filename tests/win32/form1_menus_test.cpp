// What only the Win32 window's menus have to show beyond the window suite
// (tests/window/): the colour dialog opens on the remembered colour, and the close
// button and Alt+F4 end the program as Exit does, leaving the quit message for the
// loop; the real clock runs the banner down through the program's own loop.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

bool QuitPosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

}  // namespace

TEST(Form1Menus, TheColourDialogOpensOnTheRememberedColour) {
    StartedForm1 form;
    constexpr COLORREF kRed = RGB(255, 0, 0);
    {
        ColorDialogAnswerer red(kRed);
        form.choose(ui::MenuRef("Color").index);
        ASSERT_EQ(red.openedOn().size(), 1u);
        EXPECT_EQ(red.openedOn()[0], GetSysColor(COLOR_WINDOWTEXT)) << "before any choice: the display's colour";
    }
    ColorDialogAnswerer cancel(std::nullopt);
    form.choose(ui::MenuRef("Color").index);
    ASSERT_EQ(cancel.openedOn().size(), 1u);
    EXPECT_EQ(cancel.openedOn()[0], kRed);
}

TEST(Form1Menus, ExitTheCloseButtonAndAltF4EndTheProgram) {
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        StartedForm1 form;
        form.click("3");
        if (way == 0) form.choose(ui::MenuRef("ExitItem").index);
        if (way == 1) SendMessageW(form.window(), WM_CLOSE, 0, 0);
        if (way == 2) SendMessageW(form.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_FALSE(IsWindow(form.window()));
        EXPECT_TRUE(QuitPosted());
    }
}

TEST(Form1Banner, TheRealTimerTicks) {
    StartedForm1 form;
    form.type(L'a');
    // The clock's own messages, taken from the queue as the program's loop takes them.
    MSG message;
    while (form.form().timer1Enabled() && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    EXPECT_EQ(form.display(), u"");
}
