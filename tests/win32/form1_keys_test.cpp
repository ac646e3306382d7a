// The keyboard's ways of pressing a key, and the disabled "CE".

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"

using namespace win32test;

namespace {

TEST(Form1Keys, EnterAndSpacePressTheFocusedKey) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("7"));
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"7");
    form.pressKey(VK_SPACE);
    EXPECT_EQ(form.display(), u"77");
    // Enter on the display presses nothing.
    SetFocus(form.t1());
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"77");
}

TEST(Form1Keys, CeDoesNothing) {
    StartedForm1 form;
    form.click("1");
    form.click("CE");
    SendMessageW(form.window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(form.keyWithCaption("CE")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form.keyWithCaption("CE")));
    EXPECT_EQ(form.display(), u"1");
    EXPECT_EQ(form.form().beeps(), 0);
}

}  // namespace
