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

TEST_F(WindowReachableKeys, TheStandardViewMovesTheFocusFromAFunctionKeyToTheDisplay) {
    form_->choose("Sci");
    form_->setFocus("Command18");  // "Sin"
    EXPECT_EQ(form_->focus(), "Command18");
    form_->choose("standard");
    EXPECT_EQ(form_->focus(), "T1");
    // A key of the standard block keeps it.
    form_->choose("Sci");
    form_->setFocus("Command15");
    form_->choose("standard");
    EXPECT_EQ(form_->focus(), "Command15");
}

}  // namespace
}  // namespace windowsuite
