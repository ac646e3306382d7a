#include "engine/keys.h"

#include <cstddef>

#include "engine/key_operations.h"
#include "engine/step_failure.h"

namespace calc {

constexpr std::array<KeyInfo, 33> kKeys = {{
    {Key::Digit1, "1"},   {Key::Digit2, "2"},  {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"},   {Key::Digit6, "6"},  {Key::Digit7, "7"}, {Key::Digit8, "8"},
    {Key::Digit9, "9"},   {Key::Zero, "0"},    {Key::Point, "."},  {Key::BackSpace, "Back Space"},
    {Key::Sign, "+/-"},   {Key::Cel, "Cel"},   {Key::Add, "+"},    {Key::Subtract, "_"},
    {Key::Multiply, "*"}, {Key::Divide, "/"},  {Key::Power, "^"},  {Key::Sqr, "Sqr"},
    {Key::Equals, "="},   {Key::Sin, "Sin"},   {Key::Cos, "Cos"},  {Key::Tan, "Tan"},
    {Key::Arc, "Arc"},    {Key::Log, "Log"},   {Key::Exp, "Exp"},  {Key::Int, "Int"},
    {Key::Abs, "Abs"},    {Key::Rond, "Rond"}, {Key::Hex, "Hex"},  {Key::Oct, "Oct"},
    {Key::CDec, "CDec"},
}};

namespace {

constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (static_cast<std::size_t>(kKeys[i].key) != i) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration());

// The function keys are listed in the same order in both enumerations.
static_assert(static_cast<int>(Key::CDec) - static_cast<int>(Key::Sin) == static_cast<int>(Function::CDec));

// Most captions are one character long; a replay of many keys finds those at once.
constexpr auto kOneCharacterKeys = [] {
    std::array<std::optional<Key>, 128> table{};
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
    case Key::Sin:
    case Key::Cos:
    case Key::Tan:
    case Key::Arc:
    case Key::Log:
    case Key::Exp:
    case Key::Int:
    case Key::Abs:
    case Key::Rond:
    case Key::Hex:
    case Key::Oct:
    case Key::CDec: return FunctionKey(s, static_cast<Function>(static_cast<int>(key) - static_cast<int>(Key::Sin)));
    }
}

}  // namespace

std::string_view Caption(Key key) { return kKeys[static_cast<std::size_t>(key)].caption; }

std::optional<Key> KeyFromCaption(std::string_view caption) {
    if (caption.size() == 1) {
        const auto c = static_cast<unsigned char>(caption[0]);
        return c < kOneCharacterKeys.size() ? kOneCharacterKeys[c] : std::nullopt;
    }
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
