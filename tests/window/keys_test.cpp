// The keys beyond what the key traces check: each key runs the engine's key of its
// caption, a failing key beeps and changes nothing, the disabled "CE", message
// boxes modal to the window in the order the keys show them, and the keyboard's
// ways of pressing the key that has the focus.

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

class WindowKeys : public WindowTest {};

// Each key, clicked after "1 2 + 3 4", does to the state what the engine's key of
// its caption does.
TEST_F(WindowKeys, EachKeyRunsTheKeyOfItsCaption) {
    form_->choose("Sci");
    calc::NoMessages noMessages;
    for (const ExpectedKey& key : kKeys) {
        const std::optional<calc::Key> runs = calc::KeyFromCaption(key.caption);
        if (!runs) continue;  // "CE"
        click({"Cel", "1", "2", "+", "3", "4"});
        calc::CalcState expected = form_->state();
        calc::press(expected, *runs, noMessages);
        form_->click(key.name);
        EXPECT_EQ(StateText(form_->state()), StateText(expected)) << key.name;
        EXPECT_EQ(U8(form_->display()), U8(expected.Display)) << key.name;
    }
}

struct FailingKey {
    const char* name;
    std::initializer_list<std::string_view> before;
    std::string_view key;
};

const FailingKey kFailingKeys[] = {
    {"+/- on a lone minus", {"5", "+/-", "Back Space"}, "+/-"},
    {"* dividing by 0.0", {"8", "/", "0", ".", "0"}, "*"},
    {"Log of 0", {"0"}, "Log"},
    {"Exp of 1000", {"1", "0", "0", "0"}, "Exp"},
};

TEST_F(WindowKeys, AFailingKeyBeepsAndChangesNothing) {
    form_->choose("Sci");
    for (const FailingKey& failing : kFailingKeys) {
        SCOPED_TRACE(failing.name);
        click({"Cel"});
        click(failing.before);
        const int beeps = form_->beeps();
        const std::string shown = displayText();
        const std::string before = StateText(form_->state());
        click({failing.key});
        EXPECT_EQ(form_->beeps(), beeps + 1);
        EXPECT_EQ(displayText(), shown);
        EXPECT_EQ(StateText(form_->state()), before);
        EXPECT_TRUE(form_->takeBoxes().empty()) << "a failure is a beep, no box";
        // The window goes on from the state the failure left.
        click({"Cel", "4"});
        EXPECT_EQ(displayText(), "4");
        EXPECT_EQ(form_->beeps(), beeps + 1);
    }
}

TEST_F(WindowKeys, CeDoesNothing) {
    click({"1", "2", "+", "3"});
    const std::string before = StateText(form_->state());
    EXPECT_FALSE(form_->enabled("Command2"));
    form_->click("Command2");
    EXPECT_EQ(StateText(form_->state()), before);
    EXPECT_EQ(displayText(), "3");
    EXPECT_EQ(form_->beeps(), 0);
}

// "8 / 0 *" shows the operator keys' box; "=" after "/ 0" shows its own; each is
// modal to the window with an OK button and the exclamation icon, in that order.
TEST_F(WindowKeys, MessageBoxesInOrderModalWithOkAndTheExclamation) {
    click({"8", "/", "0", "*", "Cel", "7", "/", "0", "="});
    const std::vector<ShownBox> boxes = form_->takeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const std::u16string_view expected[][2] = {{kOperatorDivTitle, kDivMessages[0]}, {kEqualsDivTitle, kEqualsDivText}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(U8(boxes[i].title), U8(expected[i][0]));
        EXPECT_EQ(U8(boxes[i].text), U8(expected[i][1]));
        EXPECT_EQ(boxes[i].icon, BoxIcon::Exclamation);
        EXPECT_TRUE(boxes[i].okButtonOnly);
        EXPECT_TRUE(boxes[i].modalToForm);
    }
    EXPECT_TRUE(form_->takeBoxes().empty()) << "each box is taken once";
}

// Enter and Space press the key that has the focus, which keeps it; on the display
// they press nothing.
TEST_F(WindowKeys, EnterAndSpacePressTheFocusedKey) {
    form_->setFocus("Command15");  // "2"
    form_->pressFocused(FocusedKey::Enter);
    EXPECT_EQ(displayText(), "2");
    form_->pressFocused(FocusedKey::Space);
    EXPECT_EQ(displayText(), "22");
    EXPECT_EQ(form_->focus(), "Command15");
    form_->setFocus("T1");
    form_->pressFocused(FocusedKey::Enter);
    form_->pressFocused(FocusedKey::Space);
    EXPECT_EQ(displayText(), "22");
    EXPECT_FALSE(form_->timer1Running());
}

// On the display, Escape and Enter change nothing: neither the display nor the pending
// sum nor the view; no box opens and the window stays.
TEST_F(WindowKeys, EscapeAndEnterOnTheDisplayChangeNothing) {
    click({"7", "+"});
    const std::string during = StateText(form_->state());
    form_->setFocus("T1");
    form_->pressFocused(FocusedKey::Escape);
    form_->pressFocused(FocusedKey::Enter);
    EXPECT_FALSE(form_->ended());
    EXPECT_TRUE(form_->takeBoxes().empty());
    EXPECT_TRUE(form_->menuChecked("standard"));
    EXPECT_EQ(StateText(form_->state()), during);
    EXPECT_EQ(displayText(), "7");
    click({"3", "="});
    EXPECT_EQ(displayText(), "10");
}

}  // namespace
}  // namespace windowsuite
