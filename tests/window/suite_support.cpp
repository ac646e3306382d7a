/*
 * Turns the engine's state into one comparable line and clicks keys by caption, looking up each
 * control's name in the suite's table.
 */
#include "tests/window/suite_support.h"

namespace windowsuite {

std::string StateText(const calc::CalcState& s) {
    return "Display=\"" + U8(s.Display) + "\" First_value=" + std::to_string(s.First_value.ticks) +
           " Second_value=" + std::to_string(s.Second_value.ticks) + " Op_value=\"" + U8(s.Op_value) +
           "\" Op_pending=\"" + U8(s.Op_pending) + "\" Dot_state=\"" + U8(s.Dot_state) + "\" Div_message=\"" +
           U8(s.Div_message) + '"';
}

void WindowTest::click(std::initializer_list<std::string_view> captions) {
    for (const std::string_view caption : captions) {
        const ExpectedKey* key = KeyOfCaption(caption);
        // A failed assertion leaves only this function: the remaining captions are not clicked,
        // but the calling test goes on.
        ASSERT_NE(key, nullptr) << "no key reads " << caption;
        form_->click(key->name);
    }
}

}  // namespace windowsuite
