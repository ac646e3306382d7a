#pragma once
// Decimal: a 96-bit unsigned integer, a sign and a power-of-ten scale from 0 to 28,
// so magnitudes up to 79,228,162,514,264,337,593,543,950,335 with up to 28
// fraction digits.

#include <cstdint>
#include <string>

namespace calc {

struct Decimal {
    unsigned __int128 magnitude = 0;  // below 2^96
    int scale = 0;                    // 0 to 28
    bool negative = false;

    // Keeps the 15 significant digits that DoubleToText shows, rounded half to even
    // to 28 fraction digits where they reach further; fails beyond the Decimal range.
    static Decimal fromDouble(double value);
    // Plain digits, never exponent form: "-" for a negative value, "." before the
    // fraction, no trailing zeros, "0" for zero.
    std::u16string toText() const;
};

}  // namespace calc
