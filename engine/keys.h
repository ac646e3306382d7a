#pragma once
// Every key of both views: its caption and its kind, and the one entry point that
// runs a key. The rest of the program takes its lists of keys from kKeys.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/messages.h"

namespace calc {

enum class Key {
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Zero,
    Point,
    BackSpace,
    Sign,
    Cel,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Sqr,
    Equals,
    Sin,
    Cos,
    Tan,
    Arc,
    Log,
    Exp,
    Int,
    Abs,
    Rond,
    Hex,
    Oct,
    CDec,
};

enum class KeyKind {
    Entry,     // builds up the number in the display
    Operator,  // the chain of operators, worked from left to right
    Equals,    // completes the calculation
    Function,  // replaces the display's number by a function of it, and nothing else
};

struct KeyInfo {
    Key key;
    std::string_view caption;  // exactly as on the key
    KeyKind kind;
};

// One row per key, in the order of the enumeration.
inline constexpr auto kKeys = std::to_array<KeyInfo>({
    {Key::Digit1, "1", KeyKind::Entry},      {Key::Digit2, "2", KeyKind::Entry},
    {Key::Digit3, "3", KeyKind::Entry},      {Key::Digit4, "4", KeyKind::Entry},
    {Key::Digit5, "5", KeyKind::Entry},      {Key::Digit6, "6", KeyKind::Entry},
    {Key::Digit7, "7", KeyKind::Entry},      {Key::Digit8, "8", KeyKind::Entry},
    {Key::Digit9, "9", KeyKind::Entry},      {Key::Zero, "0", KeyKind::Entry},
    {Key::Point, ".", KeyKind::Entry},       {Key::BackSpace, "Back Space", KeyKind::Entry},
    {Key::Sign, "+/-", KeyKind::Entry},      {Key::Cel, "Cel", KeyKind::Entry},
    {Key::Add, "+", KeyKind::Operator},      {Key::Subtract, "_", KeyKind::Operator},
    {Key::Multiply, "*", KeyKind::Operator}, {Key::Divide, "/", KeyKind::Operator},
    {Key::Power, "^", KeyKind::Operator},    {Key::Sqr, "Sqr", KeyKind::Operator},
    {Key::Equals, "=", KeyKind::Equals},     {Key::Sin, "Sin", KeyKind::Function},
    {Key::Cos, "Cos", KeyKind::Function},    {Key::Tan, "Tan", KeyKind::Function},
    {Key::Arc, "Arc", KeyKind::Function},    {Key::Log, "Log", KeyKind::Function},
    {Key::Exp, "Exp", KeyKind::Function},    {Key::Int, "Int", KeyKind::Function},
    {Key::Abs, "Abs", KeyKind::Function},    {Key::Rond, "Rond", KeyKind::Function},
    {Key::Hex, "Hex", KeyKind::Function},    {Key::Oct, "Oct", KeyKind::Function},
    {Key::CDec, "CDec", KeyKind::Function},
});

constexpr std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }

constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (KeyIndex(kKeys[i].key) != i) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration());

constexpr const KeyInfo& InfoOf(Key key) { return kKeys[KeyIndex(key)]; }
constexpr std::string_view Caption(Key key) { return InfoOf(key).caption; }
constexpr KeyKind KindOf(Key key) { return InfoOf(key).kind; }

// The entry keys other than "+/-" work on the text alone, so they never fail.
constexpr bool NeverFails(Key key) { return KindOf(key) == KeyKind::Entry && key != Key::Sign; }

// The rows of one kind, in the order of kKeys: for (const KeyInfo& info : kKeysOf<KeyKind::Function>).
// Constant-initialised, being constexpr; clang-tidy 14 takes the libc++ of the web build's
// initialiser of a variable template for a run-time one.
template <KeyKind kKind>
// NOLINTNEXTLINE(bugprone-dynamic-static-initializers)
inline constexpr auto kKeysOf = [] {
    std::array<KeyInfo, std::ranges::count(kKeys, kKind, &KeyInfo::kind)> rows{};
    std::ranges::copy_if(kKeys, rows.begin(), [](const KeyInfo& info) { return info.kind == kKind; });
    return rows;
}();

// The digit keys by their value: kDigitKeys[0] is "0".
inline constexpr auto kDigitKeys = [] {
    std::array<Key, 10> digits{};
    for (const KeyInfo& info : kKeys) {
        const char c = info.caption[0];
        if (info.caption.size() == 1 && c >= '0' && c <= '9') digits[c - '0'] = info.key;
    }
    return digits;
}();
static_assert(std::ranges::all_of(std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [](int d) {
    return Caption(kDigitKeys[d]) == std::string_view(&"0123456789"[d], 1);
}));

// No two keys share a caption: KeyFromCaption, and with it the traces and calc-replay, would
// find only the first.
constexpr bool CaptionsAreUnique() {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        for (std::size_t j = i + 1; j < kKeys.size(); ++j)
            if (kKeys[i].caption == kKeys[j].caption) return false;
    return true;
}
static_assert(CaptionsAreUnique(), "two keys share a caption");

std::optional<Key> KeyFromCaption(std::string_view caption);

// Runs one key on the state. Returns false when a step failed: the key stopped
// there and what its earlier steps wrote stays.
bool press(CalcState& state, Key key, Messages& messages);

}  // namespace calc
