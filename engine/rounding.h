#pragma once
// The one tie rule of the engine: halfway cases round half to even, in every
// Currency rounding, in the 15 digits of DoubleToText, in "Rond" and in the whole
// numbers of "Hex" and "Oct".

#include <charconv>

namespace calc {

// numerator / denominator rounded to the nearest integer, ties to even.
// denominator must be positive.
constexpr __int128 RoundedQuotient(__int128 numerator, __int128 denominator) {
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;  // same sign as numerator
    __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        quotient += numerator < 0 ? -1 : 1;
    }
    return quotient;
}

// The display shows a double to 15 significant digits, rounded from its exact
// value: DoubleToText writes them and "CDec" keeps them. They are written in
// std::to_chars's general form: no trailing zeros, plain digits for magnitudes from
// 0.0001 to below 1e+15, the exponent form beyond ("1e+16", "1.5e-07", "-1e-300").
// The longest is "-1.23456789012345e-308". Returns the end of the text.
inline constexpr int kShownDigits = 15;
inline char* WriteShownDigits(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::general, kShownDigits).ptr;
}

}  // namespace calc
