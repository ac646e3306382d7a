#pragma once
// The key operations, one function per key (or per family of keys sharing one
// rule). press() in keys.cpp dispatches to them; each may throw StepFailure.

#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "engine/messages.h"

namespace calc {

// Writes a text of the state (the display, a mark) in its own buffer: clearing and
// appending costs less than the general replace of an assignment, which would make
// calc-replay 4% slower, beyond its bound of three times the bare reading and writing.
inline void Assign(std::u16string& text, std::u16string_view value) {
    text.clear();
    text.append(value);
}

// Entry keys (entry_keys.cpp)
void DigitKey(CalcState& s, char16_t digit);  // "1" to "9"
void ZeroKey(CalcState& s);
void PointKey(CalcState& s);
void BackSpaceKey(CalcState& s);
void SignKey(CalcState& s);
void CelKey(CalcState& s);

// Operator keys (operator_keys.cpp)
void AddKey(CalcState& s, Messages& m);
void SubtractKey(CalcState& s, Messages& m);
void MultiplyKey(CalcState& s, Messages& m);
void DivideKey(CalcState& s, Messages& m);
void PowerKey(CalcState& s, Messages& m);
void SqrKey(CalcState& s, Messages& m);

// Equals key (equals_key.cpp)
void EqualsKey(CalcState& s, Messages& m);

// Function keys (function_keys.cpp): each computes on LeadingNumber(Display) and
// writes Display only. key is one of kKeysOf<KeyKind::Function>.
void FunctionKey(CalcState& s, Key key);

}  // namespace calc
