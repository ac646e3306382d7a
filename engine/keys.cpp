#include "engine/keys.h"

#include "engine/key_operations.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

// Most captions are one character long; a replay of many keys finds those at once,
// copied whole from the table (an answer built in place would reach the caller later).
constexpr auto kOneCharacterKeys = [] {
    std::array<std::optional<Key>, 256> table{};
    for (const KeyInfo& info : kKeys) {
        if (info.caption.size() == 1) table[static_cast<unsigned char>(info.caption[0])] = info.key;
    }
    return table;
}();

// The longer captions by their place in a table, from their length and their first and
// last characters. kMultiplier is the first that gives no two of them the same place.
constexpr std::size_t kSlots = 64;

constexpr std::size_t Place(std::string_view caption, unsigned multiplier) {
    const auto first = static_cast<unsigned char>(caption.front());
    const auto last = static_cast<unsigned char>(caption.back());
    return ((std::size_t{first} * multiplier + last) * multiplier + caption.size()) % kSlots;
}

constexpr bool CaptionsApart(unsigned multiplier) {
    std::array<bool, kSlots> taken{};
    for (const KeyInfo& info : kKeys) {
        if (info.caption.size() == 1) continue;
        const std::size_t place = Place(info.caption, multiplier);
        if (taken[place]) return false;
        taken[place] = true;
    }
    return true;
}

constexpr unsigned kMultiplier = [] {
    unsigned multiplier = 1;
    while (multiplier < 1000 && !CaptionsApart(multiplier)) ++multiplier;
    return multiplier;
}();
static_assert(CaptionsApart(kMultiplier), "no multiplier tells the captions apart: make kSlots larger");

// Each place holds the key whose caption lands there, if any; a lookup compares one caption.
constexpr auto kLongerKeys = [] {
    std::array<std::optional<Key>, kSlots> table{};
    for (const KeyInfo& info : kKeys) {
        if (info.caption.size() > 1) table[Place(info.caption, kMultiplier)] = info.key;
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
    if (caption.empty()) return std::nullopt;
    const std::optional<Key>& key = kLongerKeys[Place(caption, kMultiplier)];
    return key && Caption(*key) == caption ? key : std::nullopt;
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
