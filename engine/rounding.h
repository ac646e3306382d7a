#pragma once
// The one tie rule of the engine: halfway cases round half to even, in every
// Currency rounding, in the 15 digits of DoubleToText, in "Rond" and in the whole
// numbers of "Hex" and "Oct".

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

}  // namespace calc
