// A display longer than its box shows its end, where the digits being typed are;
// and a display of a million characters shows its end after an ellipsis, and the
// window stays usable. Those digits go through the engine's keys on the window's own
// state, and only the keys after them are clicked.

#include <gtest/gtest.h>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/win32/form1_test_support.h"
#include "ui/display_text.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

constexpr std::size_t kLength = 1'000'000;

// An ellipsis, then the display's last characters.
std::u16string Shown(const std::u16string& display) {
    return u'\u2026' + display.substr(display.size() - (ui::kDisplayShownCharacters - 1));
}

void ExpectEndInSight(const StartedForm1& form) {
    EXPECT_TRUE(DisplayEndInSight(form.t1())) << "the display's last character is not whole at the box's right edge";
}

}  // namespace

TEST(Form1LongDisplay, ThirtyDigitsShowTheirEndAfterEveryKey) {
    StartedForm1 form;
    const std::string digits = "123456789012345678901234567890";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "after " << i + 1 << " digits");
        form.click(digits.substr(i, 1));
        ExpectEndInSight(form);
    }
    EXPECT_EQ(form.display(), u"123456789012345678901234567890");
    EXPECT_LT(LeftOf(form.t1(), 0), TextArea(form.t1()).left) << "the first digits scrolled out of sight";
}

// The standard view's display is narrower than the scientific one's: the end stays in sight.
TEST(Form1LongDisplay, FortyDigitsKeepTheirEndInSightFromScientificToStandard) {
    StartedForm1 form;
    form.choose(ui::MenuRef("Sci").index);
    for (int i = 0; i < 40; ++i) form.click(std::string(1, static_cast<char>('0' + (i + 1) % 10)));
    ASSERT_EQ(form.display().size(), 40u);
    for (const char shortcut : {'\0', 'S', 'P'}) {
        SCOPED_TRACE(testing::Message() << "after Ctrl+" << (shortcut ? shortcut : '-'));
        if (shortcut) form.pressKey(static_cast<WPARAM>(shortcut), VK_CONTROL);
        ExpectEndInSight(form);
        EXPECT_EQ(form.display().size(), 40u);
    }
}

TEST(Form1LongDisplay, ASelectionStaysWhileTheTextDoesNot) {
    StartedForm1 form;
    form.click("2");
    SendMessageW(form.t1(), EM_SETSEL, 0, -1);
    form.click("+");  // "2" still
    DWORD start = 0, end = 0;
    SendMessageW(form.t1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u);
    form.click("3");  // a new text: the caret at its end, nothing selected
    SendMessageW(form.t1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
}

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
    ExpectEndInSight(form);
    form.click("5");
    ASSERT_EQ(state.Display.size(), kLength + 1);
    EXPECT_EQ(form.display(), Shown(state.Display));
    ExpectEndInSight(form);
    EXPECT_TRUE(RedrawWindow(form.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN));

    // Keys that read the number fail on it and leave it shown.
    form.choose(ui::MenuRef("Sci").index);
    for (const char* key : {"Sqr", "Sin", "CDec", "+/-"}) form.click(key);
    EXPECT_EQ(state.Display.size(), kLength + 1);
    EXPECT_EQ(form.display(), Shown(state.Display));
    EXPECT_EQ(form.system().beeps(), 4);

    form.click("Back Space");
    EXPECT_EQ(state.Display.size(), kLength);
    EXPECT_EQ(form.display(), Shown(state.Display));
    ExpectEndInSight(form);
    form.choose(ui::MenuRef("Lang").index);
    SetFocus(form.t1());
    form.pressKey(VK_HOME);
    form.pressKey(VK_END);
    form.click("Cel");
    EXPECT_EQ(form.display(), u"");
    form.click("2");
    EXPECT_EQ(form.display(), u"2");
}
