// The View, File and Help menus: the two views, the display colour, About, the
// disabled "Font", every shortcut wherever the focus is, and Exit.

#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

// Two different colours, so that a check can tell a replaced choice from the one that replaced it.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

class WindowMenus : public WindowTest {
protected:
    // The expected rectangles are those at 96 dpi, the resolution StartForm1 starts at, so a test
    // that moves the form to another dpi cannot use this helper.
    void expectView(bool scientific) {
        EXPECT_EQ(form_->menuChecked("Sci"), scientific);
        EXPECT_EQ(form_->menuChecked("standard"), !scientific);
        EXPECT_EQ(form_->geometry("T1"), (scientific ? kDisplayScientific : kDisplayStandard).at96);
        EXPECT_EQ(form_->clientArea().height, kClientHeightAt96);
        // Two keys stand for the whole function block: "Sin" for its left edge and "CDec" for its
        // right. The messages below hold for every function key only while no other one starts
        // further left or ends further right in the table.
        const PixelRect& sin = KeyOfCaption("Sin")->rect.at96;
        const PixelRect& cdec = KeyOfCaption("CDec")->rect.at96;
        if (scientific) {
            EXPECT_GE(form_->clientArea().width, cdec.left + cdec.width) << "every function key in sight";
        } else {
            EXPECT_LE(form_->clientArea().width, sin.left) << "no function key in sight";
        }
    }
};

TEST_F(WindowMenus, ViewsSwitchTheCheckMarksAndTheDisplayAndLeaveTheCalculation) {
    // Stops with an addition pending and its second number typed, so a view switch that reset any
    // part of the calculation would change the state text.
    click({"1", "2", "+", "3"});
    const std::string during = StateText(form_->state());
    expectView(false);
    // The repeated names choose the view that is already showing, which must leave it as it is and
    // not toggle it.
    for (const char* view : {"Sci", "standard", "Sci", "Sci", "standard", "standard"}) {
        SCOPED_TRACE(view);
        form_->choose(view);
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address.
        expectView(view == std::string_view("Sci"));
        EXPECT_EQ(StateText(form_->state()), during);
    }
    EXPECT_EQ(displayText(), "3");
    // 12 + 3 = 15 comes out only if the first number and the pending "+" outlived all six
    // switches.
    click({"="});
    EXPECT_EQ(displayText(), "15");
}

// A display longer than the standard view's box keeps its end in sight through every
// switch of the views, by the menu and by the shortcuts, and the digits typed after it.
TEST_F(WindowMenus, ALongDisplayKeepsItsEndInSightThroughTheViews) {
    form_->choose("Sci");
    const std::string digits = "1234567890123456789012345678901234567890";
    // A single char has no terminator, so the caption is passed with its length of 1.
    for (const char digit : digits) click({std::string_view(&digit, 1)});
    click({"+"});
    const std::string during = StateText(form_->state());
    EXPECT_TRUE(form_->displayEndInSight());
    const struct {
        // A shortcut of 0 means the menu. The form starts in the scientific view and the rows
        // alternate, so each one is a real change of view.
        const char* view;
        char shortcut;
    } switches[] = {{"standard", 0}, {"Sci", 0}, {"standard", 'S'}, {"Sci", 'P'}, {"standard", 'S'}};
    for (const auto& to : switches) {
        SCOPED_TRACE(testing::Message() << to.view << (to.shortcut ? " by its shortcut" : " by the menu"));
        if (to.shortcut)
            form_->pressCtrl(to.shortcut);
        else
            form_->choose(to.view);
        // Without this check, a shortcut that did nothing would pass, as the end was in sight
        // before it.
        EXPECT_TRUE(form_->menuChecked(to.view));
        EXPECT_TRUE(form_->displayEndInSight());
        EXPECT_EQ(StateText(form_->state()), during);
    }
    EXPECT_EQ(displayText(), digits);
    click({"5"});
    EXPECT_EQ(displayText(), digits + "5");
    EXPECT_TRUE(form_->displayEndInSight());
}

TEST_F(WindowMenus, ColourShowsFromTheNextChangeOfTheDisplay) {
    const Rgb themeText = form_->windowTextColour();
    click({"1"});
    EXPECT_EQ(form_->displayColour(), themeText) << "no colour chosen yet";
    // The answer is set before the menu entry is chosen, because the driver answers the dialog
    // with whatever was last set.
    form_->answerColorDialogs(kRed);
    form_->choose("Color");
    EXPECT_EQ(form_->colorDialogsOpened(), 1);
    EXPECT_TRUE(form_->colorDialogsModalToForm());
    EXPECT_EQ(form_->displayColour(), themeText) << "the digits already shown keep their colour";
    click({"2"});
    EXPECT_EQ(form_->displayColour(), kRed);

    // Cancelled: the colour stays; confirmed again: the new one replaces it.
    form_->answerColorDialogs(std::nullopt);
    form_->choose("Color");
    // The display has to change before the colour is read: a choice shows only from the next
    // change, so a cancel that had reset the colour would go unnoticed until then.
    click({"3"});
    EXPECT_EQ(form_->displayColour(), kRed);
    form_->answerColorDialogs(kBlue);
    form_->choose("Color");
    EXPECT_EQ(form_->displayColour(), kRed);
    // Deleting counts as a change of the display just as typing does: "123" becomes "12" and takes
    // the new colour.
    click({"Back Space"});
    EXPECT_EQ(form_->displayColour(), kBlue);
    EXPECT_EQ(displayText(), "12");
    EXPECT_EQ(form_->colorDialogsOpened(), 3);
    EXPECT_TRUE(form_->takeBoxes().empty());
}

TEST_F(WindowMenus, AboutShowsItsBoxAndChangesNothing) {
    click({"4", "*"});
    const std::string before = StateText(form_->state());
    form_->choose("Ab");
    const std::vector<ShownBox> boxes = form_->takeBoxes();
    // Fatal, unlike the checks around it, because boxes[0] does not exist when no box was shown.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(U8(boxes[0].title), U8(kAboutTitle));
    EXPECT_EQ(U8(boxes[0].text), U8(kAboutText));
    EXPECT_EQ(boxes[0].icon, BoxIcon::None);
    EXPECT_TRUE(boxes[0].okButtonOnly);
    EXPECT_TRUE(boxes[0].modalToForm);
    EXPECT_EQ(StateText(form_->state()), before);
    EXPECT_EQ(displayText(), "4");
}

TEST_F(WindowMenus, FontIsGreyedAndItsShortcutDoesNothing) {
    click({"5"});
    const std::string before = StateText(form_->state());
    EXPECT_FALSE(form_->menuEnabled("Fontitem"));
    form_->choose("Fontitem");
    form_->pressCtrl('F');
    EXPECT_EQ(StateText(form_->state()), before);
    EXPECT_FALSE(form_->ended());
    EXPECT_TRUE(form_->takeBoxes().empty());
    EXPECT_EQ(form_->colorDialogsOpened(), 0);
}

// The shortcuts win over the display's own Ctrl+C, Ctrl+A and Ctrl+X, and work
// from a key too.
TEST_F(WindowMenus, ShortcutsActWhereverTheFocusIs) {
    for (const char* focus : {"T1", "Command12"}) {
        SCOPED_TRACE(focus);
        // Assignment alone would start the new window before destroying the old one. The second
        // pass needs a new window anyway, as Ctrl+X ended the first.
        form_.reset();  // one window at a time: the drivers answer the boxes of one
        form_ = StartForm1();
        click({"1", "2"});
        // The focus is set again before each shortcut, since pressCtrl goes to the focused control
        // and the action before may have moved the focus.
        form_->setFocus(focus);
        form_->pressCtrl('P');
        EXPECT_TRUE(form_->menuChecked("Sci"));
        form_->setFocus(focus);
        form_->pressCtrl('S');
        EXPECT_TRUE(form_->menuChecked("standard"));
        form_->setFocus(focus);
        form_->pressCtrl('L');
        // One step on from the caption at index 0. The remainder wraps the index round: with two
        // languages the second press would expect index 0 again.
        EXPECT_EQ(U8(form_->menuCaption("Lang")), U8(MenuEntryNamed("Lang").captions[1 % kLanguages]));
        form_->setFocus(focus);
        form_->pressCtrl('L');
        EXPECT_EQ(U8(form_->menuCaption("Lang")), U8(MenuEntryNamed("Lang").captions[2 % kLanguages]));
        form_->answerColorDialogs(std::nullopt);
        form_->setFocus(focus);
        form_->pressCtrl('C');
        EXPECT_EQ(form_->colorDialogsOpened(), 1);
        form_->setFocus(focus);
        form_->pressCtrl('A');
        const std::vector<ShownBox> boxes = form_->takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(U8(boxes[0].title), U8(kAboutTitle));
        EXPECT_EQ(displayText(), "12");
        form_->setFocus(focus);
        // Has to come last, as the window is gone afterwards.
        form_->pressCtrl('X');
        EXPECT_TRUE(form_->ended());
    }
}

TEST_F(WindowMenus, ExitEndsAtOnceInTheMiddleOfACalculationAndTheBanner) {
    click({"8", "*"});
    // Adds a letter typed into the display to the pending multiplication, so Exit is chosen with
    // both under way.
    form_->type(u'a');
    form_->choose("ExitItem");
    EXPECT_TRUE(form_->ended());
    // Read after the window has gone, so a driver must keep its record of boxes beyond the
    // window's end.
    EXPECT_TRUE(form_->takeBoxes().empty()) << "no question";
}

}  // namespace
}  // namespace windowsuite
