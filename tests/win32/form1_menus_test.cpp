// The menus: check marks and the views' widths, the colour dialog, the About box,
// the shortcuts (which win over the display's own), and the ways the program ends.

#include <gtest/gtest.h>

#include "tests/win32/form1_test_support.h"
#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

constexpr std::size_t kStandard = ui::MenuRef("standard").index;
constexpr std::size_t kSci = ui::MenuRef("Sci").index;
constexpr std::size_t kColor = ui::MenuRef("Color").index;
constexpr std::size_t kFontitem = ui::MenuRef("Fontitem").index;
constexpr std::size_t kExitItem = ui::MenuRef("ExitItem").index;
constexpr std::size_t kAb = ui::MenuRef("Ab").index;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

bool QuitPosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

// Whether the sixth scientific key's middle can be clicked: inside the client area.
bool ScientificKeysInReach(const StartedForm1& form) {
    RECT client;
    GetClientRect(form.window(), &client);
    const ui::TwipsRect last = ClientTwips(form.keyWithCaption("CDec"));
    return (last.left + last.width / 2) / 15 < client.right;
}

}  // namespace

TEST(Form1Menus, StartUpStates) {
    StartedForm1 form;
    EXPECT_TRUE(form.menuChecked(kStandard));
    EXPECT_FALSE(form.menuChecked(kSci));
    EXPECT_FALSE(form.menuEnabled(kFontitem));
    for (std::size_t row = 0; row < ui::kMenuEntries.size(); ++row) {
        const ui::MenuEntry& entry = ui::kMenuEntries[row];
        if (entry.kind == ui::MenuEntryKind::Separator) continue;
        EXPECT_EQ(form.menuCaption(row), std::u16string(entry.caption.begin(), entry.caption.end())) << entry.name;
        if (row != kFontitem) {
            EXPECT_TRUE(form.menuEnabled(row)) << entry.name;
        }
    }
    EXPECT_FALSE(ScientificKeysInReach(form));
}

TEST(Form1Menus, ViewsSetWidthsAndCheckMarks) {
    StartedForm1 form;
    form.click("1");
    form.click("+");
    form.choose(kSci);
    EXPECT_EQ(form.outerWidthTwips(), ui::kOuterWidthScientific);
    EXPECT_NEAR(ClientTwips(form.t1()).width, ui::kDisplayWidthScientific, 7);
    EXPECT_TRUE(form.menuChecked(kSci));
    EXPECT_FALSE(form.menuChecked(kStandard));
    EXPECT_TRUE(ScientificKeysInReach(form));

    form.choose(kStandard);
    EXPECT_EQ(form.outerWidthTwips(), ui::kOuterWidthStandard);
    EXPECT_EQ(ClientTwips(form.t1()).width, ui::kDisplayRect.width);
    EXPECT_EQ(ClientTwips(form.t1()).height, ui::kDisplayRect.height);
    EXPECT_TRUE(form.menuChecked(kStandard));
    EXPECT_FALSE(form.menuChecked(kSci));
    EXPECT_FALSE(ScientificKeysInReach(form));
    RECT client;
    GetClientRect(form.window(), &client);
    EXPECT_EQ(client.bottom * 15, ui::kClientHeight);

    // The calculation goes on.
    form.click("2");
    form.click("=");
    EXPECT_EQ(form.display(), u"3");
}

TEST(Form1Menus, ColourAppliesAtTheNextChangeOfTheDisplay) {
    StartedForm1 form;
    form.click("5");
    const COLORREF before = form.displayColour();
    EXPECT_EQ(before, GetSysColor(COLOR_WINDOWTEXT));
    {
        ColorDialogAnswerer red(form.window(), kRed);
        form.choose(kColor);
        ASSERT_EQ(red.openedOn().size(), 1u);
        EXPECT_EQ(red.openedOn()[0], before) << "opens on the remembered colour";
        EXPECT_TRUE(red.allModalToForm());
    }
    EXPECT_EQ(form.displayColour(), before) << "the digits already shown keep their colour";
    form.click("6");
    EXPECT_EQ(form.displayColour(), kRed);

    {
        ColorDialogAnswerer cancel(form.window(), std::nullopt);
        form.choose(kColor);
        ASSERT_EQ(cancel.openedOn().size(), 1u);
        EXPECT_EQ(cancel.openedOn()[0], kRed);
    }
    form.click("7");
    EXPECT_EQ(form.displayColour(), kRed) << "a cancel keeps the colour";

    {
        ColorDialogAnswerer blue(form.window(), kBlue);
        EXPECT_TRUE(form.pressWithCtrl('C')) << "Ctrl+C is the menu's, not the display's copy";
        ASSERT_EQ(blue.openedOn().size(), 1u);
    }
    // The banner's ticks change the display too.
    form.type(L'a');
    form.tick();
    EXPECT_EQ(form.displayColour(), kBlue);
}

TEST(Form1Menus, AboutShowsItsBoxAndChangesNothing) {
    StartedForm1 form;
    form.click("4");
    MessageBoxAnswerer answerer(form.window());
    form.choose(kAb);
    ASSERT_EQ(answerer.shown().size(), 1u);
    const calc::ShownMessage about{std::u16string(ui::kAboutText), std::u16string(ui::kAboutTitle),
                                   calc::MessageStyle::Plain};
    EXPECT_EQ(answerer.messages()[0], about);
    EXPECT_TRUE(answerer.shown()[0].modalToForm);
    EXPECT_EQ(form.display(), u"4");

    // Ctrl+A from the display is the About item, not the display's select-all.
    SetFocus(form.t1());
    EXPECT_TRUE(form.pressWithCtrl('A'));
    EXPECT_EQ(answerer.shown().size(), 2u);
}

TEST(Form1Menus, ShortcutsActWhereverTheFocusIs) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("9"));
    EXPECT_TRUE(form.pressWithCtrl('P'));
    EXPECT_TRUE(form.menuChecked(kSci));
    SetFocus(form.t1());
    EXPECT_TRUE(form.pressWithCtrl('S'));
    EXPECT_TRUE(form.menuChecked(kStandard));
    EXPECT_EQ(form.outerWidthTwips(), ui::kOuterWidthStandard);

    // The disabled Font item does nothing.
    form.pressWithCtrl('F');
    form.choose(kFontitem);
    EXPECT_TRUE(IsWindow(form.window()));
    EXPECT_EQ(form.display(), u"");
}

TEST(Form1Menus, ExitEndsAtOnceInTheMiddleOfACalculation) {
    StartedForm1 form;
    form.click("8");
    form.click("*");
    form.type(L'a');
    form.choose(kExitItem);
    EXPECT_FALSE(IsWindow(form.window()));
    EXPECT_TRUE(QuitPosted());
}

TEST(Form1Menus, CtrlXEnds) {
    StartedForm1 form;
    EXPECT_TRUE(form.pressWithCtrl('X'));
    EXPECT_FALSE(IsWindow(form.window()));
    EXPECT_TRUE(QuitPosted());
}

TEST(Form1Menus, CloseButtonAndAltF4End) {
    for (const bool altF4 : {false, true}) {
        StartedForm1 form;
        form.click("3");
        if (altF4)
            SendMessageW(form.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            SendMessageW(form.window(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(form.window()));
        EXPECT_TRUE(QuitPosted());
    }
}
