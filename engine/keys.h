#pragma once
// Every key of both views, its caption, and the one entry point that runs a key.

#include <array>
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

struct KeyInfo {
    Key key;
    std::string_view caption;  // exactly as on the key
};

// One row per key, in the order of the enumeration.
extern const std::array<KeyInfo, 33> kKeys;

std::string_view Caption(Key key);
std::optional<Key> KeyFromCaption(std::string_view caption);

// Runs one key on the state. Returns false when a step failed: the key stopped
// there and what its earlier steps wrote stays.
bool press(CalcState& state, Key key, Messages& messages);

}  // namespace calc
