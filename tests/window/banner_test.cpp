// The hidden key of the display: "a" or "A" shows the banner, each tick of Timer1
// takes its last character off until the display is empty, and stops the timer
// then. The ticks are driven directly. Nothing else typed into the display does
// anything.

#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

class WindowBanner : public WindowTest {
protected:
    void ticks(int count) {
        for (int i = 0; i < count; ++i) form_->tickTimer1();
    }
    // Every member but the display, which the banner alone writes.
    std::string calculation() {
        calc::CalcState state = form_->state();
        state.Display.clear();
        return StateText(state);
    }
};

TEST_F(WindowBanner, ThirtyTwoTicksRunItDown) {
    ASSERT_EQ(kBanner.size(), 32u);
    click({"1", "2", "+", "3"});
    const std::string during = calculation();
    form_->type(u'a');
    EXPECT_EQ(U8(form_->display()), U8(kBanner));
    EXPECT_TRUE(form_->timer1Running());
    for (std::size_t tick = 1; tick <= kBanner.size(); ++tick) {
        form_->tickTimer1();
        EXPECT_EQ(U8(form_->display()), U8(kBanner.substr(0, kBanner.size() - tick))) << "tick " << tick;
        EXPECT_EQ(form_->timer1Running(), tick < kBanner.size()) << "tick " << tick;
        EXPECT_EQ(calculation(), during);
    }
    // As a user would describe the same run.
    form_->type(u'A');
    ticks(13);
    EXPECT_TRUE(displayText().ends_with("You"));
    ticks(18);
    EXPECT_EQ(displayText(), " ");
    ticks(1);
    EXPECT_EQ(displayText(), "");
    EXPECT_FALSE(form_->timer1Running());
}

TEST_F(WindowBanner, TypingAAgainStartsOver) {
    form_->type(u'a');
    ticks(5);
    form_->type(u'a');
    EXPECT_EQ(U8(form_->display()), U8(kBanner));
    EXPECT_TRUE(form_->timer1Running());
}

TEST_F(WindowBanner, ThePointStaysRefusedAfterTheBanner) {
    click({"1", ".", "5"});
    form_->type(u'a');
    ticks(32);
    click({"."});
    EXPECT_EQ(displayText(), "");
}

TEST_F(WindowBanner, CelEmptiesTheDisplayAndTheNextTickStopsTheTimer) {
    form_->type(u'a');
    ticks(3);
    click({"Cel"});
    EXPECT_EQ(displayText(), "");
    EXPECT_TRUE(form_->timer1Running());
    ticks(1);
    EXPECT_EQ(displayText(), "");
    EXPECT_FALSE(form_->timer1Running());
}

TEST_F(WindowBanner, KeysWorkOnTheBannerText) {
    form_->type(u'a');
    click({"7"});
    EXPECT_EQ(U8(form_->display()), U8(kBanner) + "7");
    ticks(1);
    EXPECT_EQ(U8(form_->display()), U8(kBanner));
    click({"+/-"});  // the strict reading fails on the banner
    EXPECT_EQ(U8(form_->display()), U8(kBanner));
    EXPECT_EQ(form_->beeps(), 1);
    // After an operator the digit starts a new number, which the clock then eats.
    click({"Cel", "8", "+"});
    form_->type(u'a');
    click({"7"});
    EXPECT_EQ(displayText(), "7");
    ticks(1);
    EXPECT_EQ(displayText(), "");
    EXPECT_FALSE(form_->timer1Running());
    EXPECT_TRUE(form_->takeBoxes().empty());
}

TEST_F(WindowBanner, EachTickAppliesTheLatestColour) {
    form_->type(u'a');
    form_->answerColorDialogs(Rgb{255, 0, 255});
    form_->choose("Color");
    ticks(1);
    EXPECT_EQ(form_->displayColour(), (Rgb{255, 0, 255}));
}

TEST_F(WindowBanner, OtherCharactersDoNothing) {
    for (const bool scientific : {false, true}) {
        if (scientific) form_->choose("Sci");
        click({"Cel", "2", "+", "3", "=", "1", "."});
        const std::string before = StateText(form_->state());
        const std::string shown = displayText();
        for (char16_t c = 0x20; c < 0x7F; ++c)
            if (c != u'a' && c != u'A') form_->type(c);
        for (const char16_t c : std::u16string_view(u"\r\b\u00E9\u0634\u064A\u06A9")) form_->type(c);
        EXPECT_EQ(StateText(form_->state()), before);
        EXPECT_EQ(displayText(), shown);
        EXPECT_FALSE(form_->timer1Running());
        EXPECT_EQ(form_->focus(), "T1");
    }
}

}  // namespace
}  // namespace windowsuite
