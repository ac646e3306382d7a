// The window as start-up leaves it: every control in its place at 96 and 144 dpi,
// its caption, enabled state and tool tip; every menu entry; the display, the
// timer, the focus and the engine's state.

#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

class WindowLayout : public WindowTest, public testing::WithParamInterface<int> {};

// Whether a click at the control's middle lands inside the client area.
bool InReach(const PixelRect& control, const PixelRect& client) {
    return control.left + control.width / 2 < client.width && control.top + control.height / 2 < client.height;
}

TEST_P(WindowLayout, EveryControlInPlaceInBothViews) {
    const int dpi = GetParam();
    if (dpi != form_->dpi()) form_->moveToDpi(dpi);
    ASSERT_EQ(form_->dpi(), dpi);
    for (const bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific view" : "standard view");
        if (scientific) form_->choose("Sci");
        const PixelRect client = form_->clientArea();
        EXPECT_EQ(client.height, dpi == 96 ? kClientHeightAt96 : kClientHeightAt144);
        EXPECT_EQ(form_->geometry("T1"), (scientific ? kDisplayScientific : kDisplayStandard).at(dpi));
        for (const ExpectedKey& key : kKeys) {
            EXPECT_EQ(form_->geometry(key.name), key.rect.at(dpi)) << key.name;
            // The function keys lie beyond the standard view, the rest within.
            EXPECT_EQ(InReach(key.rect.at(dpi), client), scientific || !key.function) << key.name;
        }
        for (const ExpectedOutline& outline : kOutlines)
            EXPECT_EQ(form_->geometry(outline.name), outline.rect.at(dpi)) << outline.name;
    }
    // The standard block ends within the standard view, "+" at its right.
    form_->choose("standard");
    const PixelRect& plus = KeyOfCaption("+")->rect.at(dpi);
    EXPECT_LE(plus.left + plus.width, form_->clientArea().width);
}

INSTANTIATE_TEST_SUITE_P(Dpi, WindowLayout, testing::ValuesIn(kDpis),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

class WindowStartUp : public WindowTest {};

TEST_F(WindowStartUp, KeysWithTheirCaptionsAllEnabledButCe) {
    for (const ExpectedKey& key : kKeys) {
        SCOPED_TRACE(std::string(key.name));
        EXPECT_EQ(U8(form_->caption(key.name)), key.caption);
        EXPECT_EQ(form_->enabled(key.name), key.caption != "CE");
        EXPECT_EQ(U8(form_->toolTip(key.name)), "");
    }
    EXPECT_TRUE(form_->enabled("T1"));
    EXPECT_EQ(U8(form_->windowCaption()), U8(kWindowCaption));
}

TEST_F(WindowStartUp, MenuEntries) {
    for (const ExpectedMenuEntry& entry : kMenuEntries) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(U8(form_->menuCaption(entry.name)), U8(entry.atStartUp));
        EXPECT_EQ(form_->menuChecked(entry.name), entry.checked);
        EXPECT_EQ(form_->menuEnabled(entry.name), entry.enabled);
    }
}

TEST_F(WindowStartUp, StateDisplayTimerAndFocus) {
    EXPECT_EQ(StateText(form_->state()),
              "Display=\"\" First_value=0 Second_value=0 Op_value=\"\" Op_pending=\"\" Dot_state=\".\" "
              "Div_message=\"" +
                  U8(kDivMessages[0]) + '"');
    EXPECT_EQ(displayText(), "");
    EXPECT_FALSE(form_->timer1Running());
    EXPECT_EQ(form_->focus(), "T1");
    EXPECT_EQ(form_->beeps(), 0);
    EXPECT_TRUE(form_->takeBoxes().empty());
    EXPECT_EQ(form_->displayColour(), form_->windowTextColour());
}

}  // namespace
}  // namespace windowsuite
