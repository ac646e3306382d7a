#include "engine/keys.h"

#include "engine/key_operations.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

// Most keys pressed have a caption of one character, found by it in a table: a search
// of every caption would make a replay of a million keys a third slower.
constexpr auto kOneCharacterKeys = [] {
    std::array<std::optional<Key>, 256> table{};
    for (const KeyInfo& info : kKeys) {
        if (info.caption.size() == 1) table[static_cast<unsigned char>(info.caption[0])] = info.key;
    }
    return table;
}();

void Run(CalcState& s, Key key, Messages& m) {
    switch (key) {
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9: return DigitKey(s, static_cast<char16_t>(Caption(key)[0]));  // the caption is the digit
    case Key::Zero: return ZeroKey(s);
    case Key::Point: return PointKey(s);
    case Key::BackSpace: return BackSpaceKey(s);
    case Key::Sign: return SignKey(s);
    case Key::Cel: return CelKey(s);
    case Key::Add: return AddKey(s, m);
    case Key::Subtract: return SubtractKey(s, m);
    case Key::Multiply: return MultiplyKey(s, m);
    case Key::Divide: return DivideKey(s, m);
    case Key::Power: return PowerKey(s, m);
    case Key::Sqr: return SqrKey(s, m);
    case Key::Equals: return EqualsKey(s, m);
    default: return FunctionKey(s, key);  // each function key has its row in function_keys.cpp
    }
}

}  // namespace

std::optional<Key> KeyFromCaption(std::string_view caption) {
    if (caption.size() == 1) return kOneCharacterKeys[static_cast<unsigned char>(caption[0])];
    for (const KeyInfo& info : kKeys) {
        if (info.caption == caption) return info.key;
    }
    return std::nullopt;
}

bool press(CalcState& state, Key key, Messages& messages) {
    try {
        Run(state, key, messages);
    } catch (const StepFailure&) {
        return false;  // the key stopped at the failing step; earlier writes stay
    }
    return true;
}

}  // namespace calc
