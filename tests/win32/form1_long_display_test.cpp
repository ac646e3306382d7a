// A display of a million characters: T1 shows its end after an ellipsis, and the
// window stays usable. The digits go through the engine's keys on the window's own
// state, and only the keys after them are clicked.

#include <gtest/gtest.h>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/win32/form1_test_support.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

constexpr std::size_t kLength = 1'000'000;

// An ellipsis, then the display's last characters.
std::u16string Shown(const std::u16string& display) {
    return u'\u2026' + display.substr(display.size() - (ui::win32::kDisplayShownCharacters - 1));
}

}  // namespace

TEST(Form1LongDisplay, AMillionCharactersShownAndTheWindowGoesOn) {
    StartedForm1 form;
    // The window offers its state read-only; the state itself is not const.
    auto& state = const_cast<calc::CalcState&>(form.form().state());
    calc::NoMessages none;
    for (std::size_t i = 1; i < kLength; ++i) calc::press(state, calc::Key::Digit9, none);
    form.click("8");
    ASSERT_EQ(state.Display.size(), kLength);
    EXPECT_EQ(form.display(), Shown(state.Display));
    EXPECT_EQ(form.display().back(), u'8');
    EXPECT_TRUE(RedrawWindow(form.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN));

    // Keys that read the number fail on it and leave it shown.
    form.choose(ui::MenuRef("Sci").index);
    for (const char* key : {"Sqr", "Sin", "CDec", "+/-"}) form.click(key);
    EXPECT_EQ(state.Display.size(), kLength);
    EXPECT_EQ(form.display(), Shown(state.Display));
    EXPECT_EQ(form.form().beeps(), 4);

    form.click("Back Space");
    EXPECT_EQ(state.Display.size(), kLength - 1);
    EXPECT_EQ(form.display(), Shown(state.Display));
    form.choose(ui::MenuRef("Lang").index);
    SetFocus(form.t1());
    form.pressKey(VK_HOME);
    form.pressKey(VK_END);
    form.click("Cel");
    EXPECT_EQ(form.display(), u"");
    form.click("2");
    EXPECT_EQ(form.display(), u"2");
}
