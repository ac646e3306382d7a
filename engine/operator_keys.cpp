// The operator chain, worked from left to right without precedence. Each key first
// completes an operation of another kind that waits for its right operand (the
// pending steps), then applies its own operator (the own step), stores the display
// as the new left operand and writes its mark.
//
// Addition and subtraction run on Currency, the rest on doubles. A stored left
// operand of exactly 0 counts as none, which is how the first operator of a
// calculation computes nothing.

#include <string>
#include <string_view>

#include "engine/conversions.h"
#include "engine/key_operations.h"

namespace calc {

namespace {

using NumberReading = double (*)(std::u16string_view);

// --- What the steps compute from First_value and the display -----------------

NumberText Sum(const CalcState& s) {
    return CurrencyToText(DoubleToCurrency(LeadingNumber(s.Display)) + s.First_value);
}

NumberText Product(const CalcState& s) {
    return DoubleToText(CheckedProduct(TextToDouble(s.Display), CurrencyToDouble(s.First_value)));
}

NumberText Quotient(const CalcState& s, NumberReading readDivisor) {
    return DoubleToText(CheckedQuotient(CurrencyToDouble(s.First_value), readDivisor(s.Display)));
}

NumberText Power(const CalcState& s) {
    return DoubleToText(CheckedPower(CurrencyToDouble(s.First_value), TextToDouble(s.Display)));
}

// --- Pending steps ------------------------------------------------------------

// The operator waits for its right operand and a number has been typed since.
bool IsPending(const CalcState& s, std::u16string_view op) { return s.Op_pending == op && s.Op_value.empty(); }

// Shows the completed operation; the left operand is used up.
void Complete(CalcState& s, const NumberText& result) {
    Assign(s.Display, result);
    s.First_value = {};
}

void PendingPower(CalcState& s) {
    if (!s.Display.empty() && IsPending(s, u"^")) Complete(s, Power(s));
}

// The "^" key reads the divisor leniently and titles its message differently.
void PendingDivide(CalcState& s, Messages& m, NumberReading readDivisor = TextToDouble,
                   std::u16string_view title = u"Media Error") {
    if (!IsPending(s, u"/")) return;
    if (s.Display != u"0" && !s.Display.empty()) {
        Complete(s, Quotient(s, readDivisor));
    } else {
        m.ShowMessage(MessageId::DivMessage, s.Div_message, title, MessageStyle::Exclamation);  // First_value stays
    }
}

void PendingMultiply(CalcState& s) {
    if (!s.Display.empty() && IsPending(s, u"*")) Complete(s, Product(s));
}

void PendingAdd(CalcState& s) {
    if (!s.Display.empty() && IsPending(s, u"+")) Complete(s, Sum(s));
}

void PendingSubtract(CalcState& s) {
    if (!s.Display.empty() && IsPending(s, u"-"))
        Complete(s, CurrencyToText(s.First_value - TextToCurrency(s.Display)));
}

// --- Own steps: they never change First_value ---------------------------------

// Not right after "=", a left operand is stored, and a number has been typed.
bool OwnStepRuns(const CalcState& s) { return s.Op_pending != u"=" && !s.First_value.isZero() && s.Op_value.empty(); }

void OwnAdd(CalcState& s) {
    if (OwnStepRuns(s)) Assign(s.Display, Sum(s));
}

void OwnSubtract(CalcState& s) {
    if (OwnStepRuns(s)) Assign(s.Display, CurrencyToText(s.First_value - DoubleToCurrency(LeadingNumber(s.Display))));
}

void OwnMultiply(CalcState& s) {
    if (OwnStepRuns(s)) Assign(s.Display, Product(s));
}

void OwnDivide(CalcState& s) {
    if (s.Display != u"0" && OwnStepRuns(s)) Assign(s.Display, Quotient(s, TextToDouble));
}

void OwnPower(CalcState& s) {
    if (OwnStepRuns(s)) Assign(s.Display, Power(s));
}

void OwnSqr(CalcState& s) {
    if (!s.Display.empty()) Assign(s.Display, DoubleToText(CheckedSquareRoot(TextToDouble(s.Display))));
}

// --- Store, the "/" key's zero handling, marks ---------------------------------

void Store(CalcState& s) { s.First_value = DoubleToCurrency(LeadingNumber(s.Display)); }

// A division message is an ordinary step, not a failure: the key goes on.
void ZeroMessage(CalcState& s, Messages& m) {
    if (s.Display == u"0") m.ShowMessage(MessageId::DivMessage, s.Div_message, u"Error", MessageStyle::Exclamation);
}

void StoreUnlessZero(CalcState& s) {
    if (s.Display != u"0") Store(s);
}

void Marks(CalcState& s, std::u16string_view mark) {
    Assign(s.Dot_state, mark);
    Assign(s.Op_pending, mark);
    Assign(s.Op_value, mark);
}

}  // namespace

// --- The keys ----------------------------------------------------------------------
// Each key lists the steps it runs, from top to bottom; a step whose condition does
// not hold does nothing. A key completes a waiting operator of another kind with its
// pending step and applies its own operator with its own step, so the lists differ.
// The order matters: a step that fails stops the key, and what earlier steps wrote
// stays.

void AddKey(CalcState& s, Messages& m) {
    PendingPower(s);
    PendingDivide(s, m);
    PendingMultiply(s);
    PendingSubtract(s);
    OwnAdd(s);
    Store(s);
    Marks(s, u"+");
}

void SubtractKey(CalcState& s, Messages& m) {
    PendingPower(s);
    PendingDivide(s, m);
    PendingMultiply(s);
    PendingAdd(s);
    OwnSubtract(s);
    Store(s);
    Marks(s, u"-");  // the key's caption is "_"
}

void MultiplyKey(CalcState& s, Messages& m) {
    PendingPower(s);
    PendingDivide(s, m);
    PendingAdd(s);
    PendingSubtract(s);
    OwnMultiply(s);
    Store(s);
    Marks(s, u"*");
}

void DivideKey(CalcState& s, Messages& m) {
    PendingPower(s);
    PendingAdd(s);
    PendingMultiply(s);
    PendingSubtract(s);
    OwnDivide(s);
    ZeroMessage(s, m);
    StoreUnlessZero(s);
    Marks(s, u"/");
}

void PowerKey(CalcState& s, Messages& m) {
    PendingAdd(s);
    PendingDivide(s, m, LeadingNumber, u"Error");
    PendingMultiply(s);
    PendingSubtract(s);
    OwnPower(s);
    Store(s);
    Marks(s, u"^");
}

void SqrKey(CalcState& s, Messages& m) {
    PendingAdd(s);
    PendingPower(s);
    PendingDivide(s, m);
    PendingMultiply(s);
    PendingSubtract(s);
    OwnSqr(s);
    Store(s);
    // Op_pending stays: the root becomes the left operand of the same operator.
    Assign(s.Dot_state, u"Sqr");
    Assign(s.Op_value, u"Sqr");
}

}  // namespace calc
