// The keys that build up a number in the display. Apart from "+/-" they work on
// the text alone, so none of them but "+/-" can fail.

#include "engine/conversions.h"
#include "engine/key_operations.h"

namespace calc {

namespace {

// After an operator or "=", the next digit starts a new number.
void Op_valueTest(CalcState& s) {
    if (!s.Op_value.empty()) {
        s.Display.clear();
        s.Op_value.clear();
    }
}

}  // namespace

void DigitKey(CalcState& s, char16_t digit) {
    Op_valueTest(s);
    s.Display += digit;
}

void ZeroKey(CalcState& s) {
    Op_valueTest(s);
    if (s.Display != u"0") s.Display += u'0';  // only a lone "0" refuses another zero
}

void PointKey(CalcState& s) {
    // Unlike Op_valueTest, an empty display keeps the operator mark set.
    if (!s.Display.empty() && !s.Op_value.empty()) {
        s.Display.clear();
        s.Op_value.clear();
    }
    if (s.Dot_state.empty()) return;
    if (s.Display.empty()) {
        s.Display = u"0.";
    } else {
        s.Display += u'.';
    }
    s.Dot_state.clear();
}

void BackSpaceKey(CalcState& s) {
    if (s.Display.empty()) return;
    s.Display.pop_back();
}

void SignKey(CalcState& s) {
    if (s.Display.empty()) return;
    const double value = TextToDouble(s.Display);
    Assign(s.Display, DoubleToText(CheckedProduct(value, -1.0)));
}

void CelKey(CalcState& s) {
    s.Display.clear();
    s.Second_value = {};
    s.First_value = {};
    s.Op_pending.clear();
    Assign(s.Dot_state, u"Cel");
    s.Op_value.clear();
}

}  // namespace calc
