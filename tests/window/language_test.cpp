// The language item: each switch shows the next language's menu captions, key
// tool tips and division message, code point by code point (the first Persian,
// the second English again, with "About Qorvandel..."), names the controls in it,
// and touches nothing else.

#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

class WindowLanguage : public WindowTest {
protected:
    void expectLanguage(std::size_t language) {
        for (const ExpectedMenuEntry& entry : kMenuEntries)
            EXPECT_EQ(U8(form_->menuCaption(entry.name)), U8(entry.captions[language])) << entry.name;
        for (const ExpectedKey& key : kKeys)
            EXPECT_EQ(U8(form_->toolTip(key.name)), U8(key.toolTips[language])) << key.name;
        const std::u16string_view message = kDivMessages[language];
        EXPECT_EQ(U8(form_->state().Div_message), U8(message));

        // The operator keys' box speaks the language; that of "=" never switches.
        click({"Cel", "8", "/", "0", "*", "Cel", "7", "/", "0", "="});
        const std::vector<ShownBox> boxes = form_->takeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(U8(boxes[0].title), U8(kOperatorDivTitle));
        EXPECT_EQ(U8(boxes[0].text), U8(message));
        EXPECT_EQ(U8(boxes[1].title), U8(kEqualsDivTitle));
        EXPECT_EQ(U8(boxes[1].text), U8(kEqualsDivText));
    }

    // What the switch leaves alone, as one comparable text.
    std::string untouched() {
        std::string text = U8(form_->windowCaption());
        for (const ExpectedKey& key : kKeys) {
            text += '|' + U8(form_->caption(key.name)) + (form_->enabled(key.name) ? "+" : "-");
            if (key.toolTips == InEachLanguage{}) text += U8(form_->toolTip(key.name));
        }
        for (const ExpectedMenuEntry& entry : kMenuEntries)
            text += std::string("|") + entry.name.data() + (form_->menuChecked(entry.name) ? "v" : "") +
                    (form_->menuEnabled(entry.name) ? "+" : "-");
        const PixelRect client = form_->clientArea();
        text += '|' + std::to_string(client.width) + 'x' + std::to_string(client.height);
        return text;
    }
};

// Each switch shows the next language, and after the last the first again.
TEST_F(WindowLanguage, EachSwitchShowsTheNextLanguage) {
    for (std::size_t switches = 1; switches <= 2 * kLanguages; ++switches) {
        SCOPED_TRACE(testing::Message() << switches << " switches");
        form_->choose("Lang");
        expectLanguage(switches % kLanguages);
    }
}

// What a screen reader calls the display and each key, at start-up and after each switch.
TEST_F(WindowLanguage, NamesFollowTheLanguage) {
    if (!form_->accessibleName("T1")) GTEST_SKIP() << "the platform keeps no names to read back";
    for (std::size_t switches = 0; switches <= kLanguages; ++switches) {
        SCOPED_TRACE(testing::Message() << switches << " switches");
        if (switches > 0) form_->choose("Lang");
        const std::size_t language = switches % kLanguages;
        EXPECT_EQ(U8(form_->accessibleName("T1").value_or(u"")), U8(kDisplayNames[language]));
        for (const ExpectedKey& key : kKeys)
            EXPECT_EQ(U8(form_->accessibleName(key.name).value_or(u"")), U8(key.names[language])) << key.name;
    }
}

TEST_F(WindowLanguage, SwitchLeavesTheRestAlone) {
    form_->choose("Sci");
    const std::string before = untouched();
    form_->choose("Ab");
    const std::vector<ShownBox> about = form_->takeBoxes();
    for (int i = 0; i < 2; ++i) {
        form_->choose("Lang");
        EXPECT_EQ(untouched(), before);
        form_->choose("Ab");
        const std::vector<ShownBox> again = form_->takeBoxes();
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(U8(again[0].title), U8(about.at(0).title));
        EXPECT_EQ(U8(again[0].text), U8(about.at(0).text));
    }
}

TEST_F(WindowLanguage, CelKeepsTheLanguage) {
    form_->choose("Lang");
    click({"1", "+", "Cel"});
    EXPECT_EQ(U8(form_->state().Div_message), U8(kDivMessages[1]));
    EXPECT_EQ(U8(form_->menuCaption("Lang")), U8(MenuEntryNamed("Lang").captions[1]));
}

TEST_F(WindowLanguage, ASwitchInTheMiddleOfACalculationLeavesIt) {
    click({"1", ".", "5", "+", "2"});
    calc::CalcState during = form_->state();
    for (int i = 0; i < 2; ++i) {
        form_->choose("Lang");
        during.Div_message = form_->state().Div_message;
        EXPECT_EQ(StateText(form_->state()), StateText(during));
        EXPECT_EQ(displayText(), "2");
    }
    click({"="});
    EXPECT_EQ(displayText(), "3.5");
}

}  // namespace
}  // namespace windowsuite
