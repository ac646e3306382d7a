// What only the Win32 window's menus have to show beyond the window suite
// (tests/window/): the colour dialog opens on the remembered colour, and the close
// button and Alt+F4 end the program as Exit does, leaving the quit message for the
// loop; the real clock runs the banner down through the program's own loop.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"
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
    const struct {
        ui::MenuRef item;
        std::wstring_view english;
    } items[] = {
        {"ExitItem", L"Exit\tCtrl+X"}, {"standard", L"Standard\tCtrl+S"}, {"Sci", L"Scientific\tCtrl+P"},
        {"Color", L"Color\tCtrl+C"},   {"Fontitem", L"Font\tCtrl+F"},     {"Lang", L"English\tCtrl+L"},
        {"Ab", L"About\tCtrl+A"},
    };
    const auto text = [&form](ui::MenuRef item) {
        wchar_t read[64] = L"";
        GetMenuStringW(GetMenu(form.window()), ui::win32::MenuId(item.index), read, static_cast<int>(std::size(read)),
                       MF_BYCOMMAND);
        return std::wstring(read);
    };
    for (const auto& item : items) EXPECT_EQ(text(item.item), item.english) << ui::kMenuEntries[item.item.index].name;
    form.choose(ui::MenuRef("Lang").index);
    for (const auto& item : items) {
        const std::wstring persian = text(item.item);
        const std::wstring_view shortcut = item.english.substr(item.english.find(L'\t'));
        EXPECT_TRUE(persian.ends_with(shortcut)) << ui::kMenuEntries[item.item.index].name;
        EXPECT_NE(persian, item.english) << ui::kMenuEntries[item.item.index].name;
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
