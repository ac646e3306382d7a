// What only the Win32 window's menus have to show beyond the window suite
// (tests/window/): the colour dialog opens on the remembered colour, and the close
// button and Alt+F4 end the program as Exit does, leaving the quit message for the
// loop; the real clock runs the banner down through the program's own loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>

#include "tests/win32/form1_test_support.h"
#include "tests/window/expected.h"
#include "ui/menus.h"
#include "ui/win32/menu_bar.h"

using namespace win32test;

namespace {

bool QuitPosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

}  // namespace

// The menu shows each shortcut after a tab, as Windows writes it, in either language.
TEST(Form1Menus, EachItemShowsItsShortcutAfterATab) {
    StartedForm1 form;
    const auto text = [&form](std::string_view name) {
        const auto row = std::ranges::find(ui::kMenuEntries, name, &ui::MenuEntry::name) - ui::kMenuEntries.begin();
        return form.menuText(static_cast<std::size_t>(row));
    };
    const auto withShortcut = [](std::u16string_view caption, std::u16string_view shortcut) {
        return std::u16string(caption) + u"\t" + std::u16string(shortcut);
    };
    for (const auto& entry : windowsuite::kMenuEntries) {
        if (entry.shortcut.empty()) continue;
        EXPECT_EQ(text(entry.name), withShortcut(entry.atStartUp, entry.shortcut)) << entry.name;
    }
    form.choose(ui::MenuRef("Lang").index);
    for (const auto& entry : windowsuite::kMenuEntries) {
        if (entry.shortcut.empty()) continue;
        EXPECT_EQ(text(entry.name), withShortcut(entry.captions[1], entry.shortcut)) << entry.name;
    }
}

// While the colour dialog is open the window cannot be used: a command another program
// posts meanwhile, a menu item's or a key's, is refused, so that no box opens over the
// dialog to enable the window under it as it closes.
TEST(Form1Menus, CommandsPostedWhileTheColourDialogIsOpenAreRefused) {
    StartedForm1 form;
    int dialogs = 0;
    {
        DialogAnswerer answerer([&form, &dialogs](HWND dialog) {
            ++dialogs;
            if (!IsColorDialog(dialog)) {
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                return;
            }
            PostMessageW(form.window(), WM_COMMAND, MAKEWPARAM(ui::win32::MenuId(ui::MenuRef("Ab").index), 0), 0);
            PostMessageW(form.keyWithCaption("7"), BM_CLICK, 0, 0);
            PostMessageW(form.t1(), WM_CHAR, L'a', 1);
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        form.choose(ui::MenuRef("Color").index);
        EXPECT_EQ(dialogs, 1) << "a box opened over the colour dialog";
        EXPECT_EQ(form.display(), u"");
        EXPECT_TRUE(IsWindowEnabled(form.window()));
        // Once the dialog is closed, the window takes commands again.
        form.choose(ui::MenuRef("Ab").index);
        EXPECT_EQ(dialogs, 2);
    }
    form.click("7");
    EXPECT_EQ(form.display(), u"7");
}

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
    while (form.system().timerRunning() && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    EXPECT_EQ(form.display(), u"");
}
