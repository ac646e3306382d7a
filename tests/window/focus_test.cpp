// The keyboard focus: Tab runs from the display through the keys in their focus
// order and back, Shift+Tab the other way, and passes over the disabled "CE". In
// the standard view the function keys lie beyond the window: the focus never
// reaches them, so no key there can be pressed from the keyboard, and a view that
// hides the key with the focus gives the focus to the display.

#include <algorithm>
#include <vector>

#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

// The controls Tab visits from the display, in order, for one view.
std::vector<std::string> TabOrder(bool scientific) {
    std::vector<const ExpectedKey*> keys;
    for (const ExpectedKey& key : kKeys)
        if (key.caption != "CE" && (scientific || !key.function)) keys.push_back(&key);
    std::ranges::sort(keys, {}, &ExpectedKey::focusOrder);
    std::vector<std::string> names{"T1"};
    for (const ExpectedKey* key : keys) names.emplace_back(key->name);
    return names;
}

class WindowFocus : public WindowTest, public testing::WithParamInterface<bool> {};

TEST_P(WindowFocus, TabAndShiftTabRunThroughTheFocusOrder) {
    const bool scientific = GetParam();
    if (scientific) form_->choose("Sci");
    form_->setFocus("T1");
    const std::vector<std::string> order = TabOrder(scientific);
    std::vector<std::string> forwards{form_->focus()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        form_->tab(false);
        forwards.push_back(form_->focus());
    }
    std::vector<std::string> expected = order;
    expected.push_back("T1");  // round to the display again
    EXPECT_EQ(forwards, expected);

    std::vector<std::string> backwards{form_->focus()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        form_->tab(true);
        backwards.push_back(form_->focus());
    }
    std::ranges::reverse(expected);
    EXPECT_EQ(backwards, expected);
}

INSTANTIATE_TEST_SUITE_P(Views, WindowFocus, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "Scientific" : "Standard";
});

class WindowReachableKeys : public WindowTest {};

// "2 +", then Tab from "+" and Space or Enter: in the standard view the next stop
// after "+" is the display, never "Sin", so the keys change nothing.
TEST_F(WindowReachableKeys, TabSpaceAndEnterNeverRunAFunctionKeyInTheStandardView) {
    for (const FocusedKey pressed : {FocusedKey::Space, FocusedKey::Enter}) {
        click({"Cel", "2", "+"});
        const std::string before = StateText(form_->state());
        form_->setFocus("Command23");
        form_->tab(false);
        EXPECT_FALSE(IsFunctionKey(form_->focus())) << form_->focus();
        form_->pressFocused(pressed);
        EXPECT_EQ(StateText(form_->state()), before);
        EXPECT_EQ(displayText(), "2");
    }
    // A whole round of Tab, and of Shift+Tab, meets no function key.
    for (const bool backwards : {false, true}) {
        form_->setFocus("T1");
        for (std::size_t i = 0; i < std::size(kKeys) + 1; ++i) {
            form_->tab(backwards);
            EXPECT_FALSE(IsFunctionKey(form_->focus())) << form_->focus();
        }
    }
}

// Where the focus is after a view switch: a control still in view keeps it; a
// function key that the standard view puts out of reach hands it to the display.
struct ViewSwitch {
    bool fromScientific;
    std::string_view focused;
    std::string_view item;
    std::string_view focusAfter;
};

constexpr ViewSwitch kViewSwitches[] = {
    {false, "Command10", "Sci", "Command10"},  // "5"
    {false, "Command10", "standard", "Command10"},
    {true, "Command10", "standard", "Command10"},
    {false, "T1", "Sci", "T1"},
    {true, "Command18", "standard", "T1"},  // "Sin"
    {true, "Command34", "standard", "T1"},  // "CDec"
    {true, "Command18", "Sci", "Command18"},
};

TEST_F(WindowReachableKeys, AViewSwitchMovesTheFocusOnlyFromAKeyItPutsOutOfReach) {
    for (const ViewSwitch& run : kViewSwitches) {
        SCOPED_TRACE(testing::Message() << run.focused << (run.fromScientific ? " in the scientific view, " : ", ")
                                        << run.item);
        form_->choose(run.fromScientific ? "Sci" : "standard");
        form_->setFocus(run.focused);
        ASSERT_EQ(form_->focus(), run.focused);
        form_->choose(run.item);
        EXPECT_EQ(form_->focus(), run.focusAfter);
    }
}

}  // namespace
}  // namespace windowsuite
