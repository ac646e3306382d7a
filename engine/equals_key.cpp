// "=" completes the calculation: the display becomes the right operand, the
// pending operator combines it with the stored left operand, and the marks say
// that a result is shown. Unlike the "*" key, "=" multiplies on Currency.

#include <string_view>

#include "engine/conversions.h"
#include "engine/key_operations.h"

namespace calc {

namespace {

void ApplyPending(CalcState& s, Messages& m) {
    const std::u16string_view op = s.Op_pending;
    if (op == u"+") {
        Assign(s.Display, CurrencyToText(s.First_value + s.Second_value));
    } else if (op == u"-") {
        Assign(s.Display, CurrencyToText(s.First_value - s.Second_value));
    } else if (op == u"*") {
        Assign(s.Display, CurrencyToText(s.First_value * s.Second_value));
    } else if (op == u"/") {
        // The divisor was rounded to four fraction digits, so a tiny one counts as zero.
        if (s.Second_value.isZero()) {
            m.ShowMessage(MessageId::DivToZero, u"Div to Zero", u"Error", MessageStyle::Exclamation);
            s.Display.clear();
        } else {
            Assign(s.Display,
                   DoubleToText(CheckedQuotient(CurrencyToDouble(s.First_value), CurrencyToDouble(s.Second_value))));
        }
    } else if (op == u"^") {
        Assign(s.Display,
               DoubleToText(CheckedPower(CurrencyToDouble(s.First_value), CurrencyToDouble(s.Second_value))));
    }
}

}  // namespace

void EqualsKey(CalcState& s, Messages& m) {
    s.Second_value = DoubleToCurrency(LeadingNumber(s.Display));
    // A value left by an operator key or an earlier "=" is no new right operand.
    if (s.Op_value.empty()) ApplyPending(s, m);
    Assign(s.Op_pending, u"=");
    Assign(s.Op_value, u"=");
    Assign(s.Dot_state, u"=");
}

}  // namespace calc
