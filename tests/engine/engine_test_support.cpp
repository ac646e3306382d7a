/*
 * Compares calculator states and prints them, messages and currency amounts for failed test
 * expectations. UTF-16 text goes through ToUtf8, and amounts go through CurrencyToText first,
 * before they reach the stream.
 */
#include "tests/engine/engine_test_support.h"

#include "engine/conversions.h"

namespace calc {

void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << "message \"" << ToUtf8(message.text) << "\" \"" << ToUtf8(message.title) << "\" "
         << static_cast<int>(message.style);
}

bool operator==(const CalcState& a, const CalcState& b) {
    // A member missing from this chain could differ without failing a test, so a new CalcState
    // member belongs here and in the printer below.
    return a.Display == b.Display && a.First_value == b.First_value && a.Second_value == b.Second_value &&
           a.Op_value == b.Op_value && a.Op_pending == b.Op_pending && a.Dot_state == b.Dot_state &&
           a.Div_message == b.Div_message;
}

void PrintTo(const CalcState& s, std::ostream* out) {
    *out << "{display=\"" << ToUtf8(s.Display) << "\" first=" << ToUtf8(CurrencyToText(s.First_value))
         << " second=" << ToUtf8(CurrencyToText(s.Second_value)) << " op_value=\"" << ToUtf8(s.Op_value)
         << "\" op_pending=\"" << ToUtf8(s.Op_pending) << "\" dot_state=\"" << ToUtf8(s.Dot_state)
         << "\" div_message=\"" << ToUtf8(s.Div_message) << "\"}";
}

void PrintTo(Currency value, std::ostream* out) { *out << ToUtf8(CurrencyToText(value)); }

}  // namespace calc
