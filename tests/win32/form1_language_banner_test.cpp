// The language switch (menu captions, tool tips and the division message, in the
// exact Persian code points) and the display's banner, tick by tick.

#include <gtest/gtest.h>

#include "support/utf8.h"
#include "tests/win32/form1_test_support.h"
#include "ui/banner.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

// Menu entries are addressed by index; looking the name up in a constant expression settles the
// index at compile time.
constexpr std::size_t kLang = ui::MenuRef("Lang").index;

std::u16string Text(std::u16string_view text) { return std::u16string(text); }

}  // namespace

// Starts a division, switches the language in the middle of it, then finishes it, so the test
// shows both the new texts and that the pending calculation survives. The language is then
// switched twice more, by menu and by shortcut.
TEST(Form1Language, SwitchesMenusToolTipsAndTheDivisionMessage) {
    StartedForm1 form;
    RECT client;
    form.click("8");
    form.click("/");
    form.choose(kLang);

    // "فارسي", "پيشرفته", "بازگشت" and "مبناي 16", code point by code point.
    EXPECT_EQ(form.menuCaption(kLang), u"\u0641\u0627\u0631\u0633\u064A");
    EXPECT_EQ(form.menuCaption(ui::MenuRef("Sci").index), u"\u067E\u064A\u0634\u0631\u0641\u062A\u0647");
    EXPECT_EQ(form.toolTip(ui::KeyRef("Command1").index), u"\u0628\u0627\u0632\u06AF\u0634\u062A");
    EXPECT_EQ(form.toolTip(ui::KeyRef("Command29").index), u"\u0645\u0628\u0646\u0627\u064A 16");
    // The loops compare the window with the program's own tables, so they would not notice a wrong
    // letter in a table; the literals above pin some of the texts independently.
    for (const ui::MenuCaption& caption : ui::kMenuCaptions)
        EXPECT_EQ(form.menuCaption(caption.entry.index), Text(caption.text[ui::Language::Persian]));
    for (const ui::KeyToolTip& tip : ui::kKeyToolTips) {
        const std::u16string shown = form.toolTip(ui::ControlOf(tip.key).index);
        EXPECT_EQ(shown, Text(tip.text[ui::Language::Persian])) << ui::kKeyControls[ui::ControlOf(tip.key).index].name;
        EXPECT_EQ(shown.find(u'\u06CC'), std::u16string::npos) << "yeh is the Arabic letter";
    }
    EXPECT_EQ(form.toolTip(ui::KeyRef("Command4").index), u"") << "digits have none";
    EXPECT_EQ(form.toolTip(ui::KeyRef("Command2").index), u"") << "CE has none";
    GetClientRect(form.window(), &client);
    // A client rectangle starts at 0, so bottom is its height. A menu bar that wrapped to a second
    // row would take that height from the client area.
    EXPECT_EQ(client.bottom * 15, ui::kClientHeight) << "the menu bar keeps its height";

    // The calculation goes on, with the Persian message.
    MessageBoxAnswerer answerer(form.window());
    // Completes 8 / 0. The division is carried out when the next operator, "*", is clicked, and
    // that click opens the box, so the answerer has to exist before it.
    form.click("0");
    form.click("*");
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(calc::ToUtf8(answerer.messages()[0].text), calc::ToUtf8(ui::kDivMessage[ui::Language::Persian]));
    EXPECT_EQ(answerer.messages()[0].style, calc::MessageStyle::Exclamation);

    // The same menu entry switches back to English.
    form.choose(kLang);
    for (const ui::MenuCaption& caption : ui::kMenuCaptions)
        EXPECT_EQ(form.menuCaption(caption.entry.index), Text(caption.text[ui::Language::English]));
    EXPECT_EQ(form.menuCaption(ui::MenuRef("Ab").index), u"About Qorvandel...");
    // In English no key has a tool tip, so the expected text is empty for every entry of the
    // table.
    for (const ui::KeyToolTip& tip : ui::kKeyToolTips) EXPECT_EQ(form.toolTip(ui::ControlOf(tip.key).index), u"");
    EXPECT_EQ(form.form().state().Div_message, ui::kDivMessage[ui::Language::English]);
    // The language is English at this point, so the Persian message below can only come from the
    // shortcut.
    EXPECT_TRUE(form.pressWithCtrl('L'));
    EXPECT_EQ(form.form().state().Div_message, ui::kDivMessage[ui::Language::Persian]);
}

TEST(Form1Banner, ShrinksOneCharacterATickAndStopsTheTimer) {
    StartedForm1 form;
    form.click("1");
    form.click("2");
    // None of these characters starts the banner, and not even the digit is entered.
    for (const wchar_t ignored : {L'b', L'5', L'\r', L'.'}) form.type(ignored);
    EXPECT_EQ(form.display(), u"12") << "typed characters never enter the display";
    EXPECT_FALSE(form.form().timer1Enabled());

    form.type(L'a');
    EXPECT_EQ(form.display(), ui::kBannerText);
    EXPECT_TRUE(form.form().timer1Enabled());
    // Tick k leaves the text without its last k characters. The timer has to go off on the very
    // tick that removes the last one, not one tick later, hence k < size.
    for (std::size_t k = 1; k <= ui::kBannerText.size(); ++k) {
        form.tick();
        EXPECT_EQ(form.display(), ui::kBannerText.substr(0, ui::kBannerText.size() - k)) << "tick " << k;
        EXPECT_EQ(form.form().timer1Enabled(), k < ui::kBannerText.size()) << "tick " << k;
    }
    EXPECT_EQ(form.form().state().First_value, calc::Currency{}) << "the banner writes the display alone";

    // "A" too, and "Cel" stops it at the next tick.
    form.type(L'A');
    // One tick proves that the banner is running before "Cel" empties the display. The next tick
    // must then leave the display empty and turn the timer off.
    form.tick();
    EXPECT_EQ(form.display(), ui::kBannerText.substr(0, ui::kBannerText.size() - 1));
    form.click("Cel");
    form.tick();
    EXPECT_EQ(form.display(), u"");
    EXPECT_FALSE(form.form().timer1Enabled());
}

// Calls no tick() itself: the timer's messages drive the banner, so the test lasts as long as the
// real ticks take. The loop ends when the form turns the timer off, or when GetMessageW reports a
// quit or an error; in those last two cases the check of the display shows whether the banner had
// finished.
TEST(Form1Banner, TheRealTimerTicks) {
    StartedForm1 form;
    form.type(L'a');
    // The clock's own messages, taken from the queue as the program's loop takes them.
    MSG message;
    while (form.form().timer1Enabled() && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    EXPECT_EQ(form.display(), u"");
}
