// Where the focus goes when the window is active again: a plain window forgets the
// control that had it, so Form1 keeps it itself, after a box, after another window
// took the activation and after a minimise and restore.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

// A plain top-level window of this thread that takes the activation while it lives.
class OtherWindow {
public:
    OtherWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~OtherWindow() { DestroyWindow(window_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND window() const { return window_; }

private:
    HWND window_;
};

}  // namespace

// A box takes the focus away while it is open, and gives it back to the key.
TEST(Form1Focus, ComesBackToTheKeyAfterABox) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("5"));
    int boxes = 0;
    {
        DialogAnswerer answerer([&boxes](HWND box) {
            ++boxes;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        form.choose(ui::MenuRef("Ab").index);
    }
    ASSERT_EQ(boxes, 1);
    // Another program of the test run may have taken the activation as the box
    // closed: the window, active again, still gives the key its focus back.
    SetActiveWindow(form.window());
    EXPECT_EQ(GetFocus(), form.keyWithCaption("5"));
}

TEST(Form1Focus, ComesBackToTheSameControlWhenTheWindowIsActiveAgain) {
    StartedForm1 form;
    for (const char* caption : {"7", "Cel"}) {
        SCOPED_TRACE(caption);
        SetFocus(form.keyWithCaption(caption));
        {
            OtherWindow other;
            SetActiveWindow(other.window());
            ASSERT_EQ(GetActiveWindow(), other.window());
            EXPECT_NE(GetFocus(), form.keyWithCaption(caption));
            SetActiveWindow(form.window());
        }
        EXPECT_EQ(GetActiveWindow(), form.window());
        EXPECT_EQ(GetFocus(), form.keyWithCaption(caption));
    }
}

// The minimise button hands the activation to the next window, as Windows does;
// restoring and activating the window brings the focus back to the key that had it.
TEST(Form1Focus, ComesBackAfterAMinimiseAndRestore) {
    StartedForm1 form;
    form.click("4");
    SetFocus(form.keyWithCaption("+"));
    OtherWindow other;
    SetActiveWindow(form.window());
    SendMessageW(form.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(form.window()));
    SetActiveWindow(other.window());
    SendMessageW(form.window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    SetActiveWindow(form.window());
    EXPECT_FALSE(IsIconic(form.window()));
    EXPECT_EQ(GetFocus(), form.keyWithCaption("+"));
    EXPECT_EQ(form.display(), u"4") << "the state outlives the minimise";
}

// When the window is activated again without having lost the activation (a
// minimise with no other window to take it, then a restore), the focus comes back
// to the control that had it, not to the one that had it when the window last lost
// the activation.
TEST(Form1Focus, ComesBackWhenTheWindowNeverLostTheActivation) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("+"));
    ShowWindow(form.window(), SW_MINIMIZE);
    ShowWindow(form.window(), SW_RESTORE);
    EXPECT_EQ(GetFocus(), form.keyWithCaption("+"));
}

// Enter presses the focused key as it goes down, before any key-up arrives; the key-up
// alone presses nothing.
TEST(Form1Focus, EnterPressesTheFocusedKeyAsItGoesDown) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("7"));
    form.keyMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(form.display(), u"7");
    form.keyMessage(WM_KEYUP, VK_RETURN);
    EXPECT_EQ(form.display(), u"7") << "the key-up pressed the key again";
}

// With the display focused, Escape and Enter reach the window as the dialog manager's
// IDCANCEL and IDOK, which are no command of the window's, nor is an id of nothing.
TEST(Form1Focus, EscapeEnterAndStrayCommandsOnTheDisplayChangeNothing) {
    StartedForm1 form;
    form.click("7");
    form.click("+");
    RECT before;
    GetWindowRect(form.window(), &before);
    int boxes = 0;
    DialogAnswerer answerer([&boxes](HWND box) {
        ++boxes;
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    });
    SetFocus(form.t1());
    form.pressKey(VK_ESCAPE);
    form.pressKey(VK_RETURN);
    for (const WORD id : {WORD{0}, WORD{IDOK}, WORD{IDCANCEL}, WORD{999}, WORD{0xFFFF}})
        SendMessageW(form.window(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    ASSERT_TRUE(IsWindow(form.window()));
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(form.display(), u"7");
    RECT after;
    GetWindowRect(form.window(), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the view changed";
    form.click("3");
    form.click("=");
    EXPECT_EQ(form.display(), u"10") << "the pending sum was lost";
}
