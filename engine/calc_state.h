#pragma once
// CalcState: everything the calculator knows. The display text is the working
// register: every key reads its operand from it and writes its result back.

#include <string>

#include "engine/currency.h"

namespace calc {

inline constexpr std::u16string_view kDivMessageEnglish = u"Error!Number/0 Invalid!";

struct CalcState {
    std::u16string Display;           // "" means nothing entered
    Currency First_value;             // stored left operand; 0 counts as none
    Currency Second_value;            // right operand captured by "="
    std::u16string Op_value;          // not "": the next digit starts a new number
    std::u16string Op_pending;        // operator waiting for its right operand
    std::u16string Dot_state = u".";  // "": a point was typed, another is refused
    std::u16string Div_message{kDivMessageEnglish};
};

// The state the window starts in. The window sets Div_message first and the rest
// after its own start-up work, so the two halves are separate.
inline void InitialDivMessage(CalcState& s) { s.Div_message = kDivMessageEnglish; }

inline void InitialValues(CalcState& s) {
    s.Second_value = {};
    s.First_value = {};
    s.Op_value.clear();
    s.Op_pending.clear();
    s.Dot_state = u".";
    s.Display.clear();
}

}  // namespace calc
