// Run where comctl32 cannot be loaded (CALC_WINE_DLL_OVERRIDES=comctl32=d): the program
// looks the library up by name, so start-up goes on and the window opens, its menus at
// work. Its controls are comctl32's own under the program's manifest, which asks for
// version 6: without the library there are none to show, nor any tool tips.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"
#include "ui/menus.h"

using namespace win32test;

TEST(Form1WithoutCommonControls, TheWindowOpensAndItsMenusWork) {
    ASSERT_EQ(LoadLibraryW(L"comctl32.dll"), nullptr) << "comctl32 is there";
    StartedForm1 form;
    EXPECT_TRUE(IsWindowVisible(form.window()));
    EXPECT_TRUE(form.menuChecked(ui::MenuRef("standard").index));
    // Persian gives the keys tool tips, which need the library.
    form.choose(ui::MenuRef("Lang").index);
    EXPECT_NE(form.menuCaption(ui::MenuRef("File").index), u"File");
    form.choose(ui::MenuRef("Sci").index);
    EXPECT_TRUE(form.menuChecked(ui::MenuRef("Sci").index));
    form.choose(ui::MenuRef("ExitItem").index);
    EXPECT_FALSE(IsWindow(form.window()));
}
