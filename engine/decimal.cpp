#include "engine/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/rounding.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

using Wide = unsigned __int128;

constexpr int kMaxScale = 28;
constexpr Wide kMaxMagnitude = (Wide{1} << 96) - 1;  // 79228162514264337593543950335

constexpr Wide PowerOfTen(int n) {
    Wide power = 1;
    for (int i = 0; i < n; ++i) power *= 10;
    return power;
}

// The 15 significant digits that DoubleToText shows, as digits x 10^exponent with
// no trailing zeros in the digits.
struct ShownDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

ShownDigits FifteenDigits(double magnitude) {
    std::array<char, 32> text;
    const char* const end = WriteShownDigits(text.data(), text.data() + text.size(), magnitude);
    ShownDigits shown;
    bool point = false;
    const char* c = text.data();
    for (; c != end && *c != 'e'; ++c) {
        if (*c == '.') {
            point = true;
        } else {
            shown.digits = shown.digits * 10 + static_cast<std::uint64_t>(*c - '0');
            if (point) --shown.exponent;
        }
    }
    if (c != end) {
        int exponent = 0;
        std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
        shown.exponent += exponent;
    }
    while (shown.digits % 10 == 0) {
        shown.digits /= 10;
        ++shown.exponent;
    }
    return shown;
}

}  // namespace

Decimal Decimal::fromDouble(double value) {
    if (value == 0) return {};
    // Far beyond the range (or not a number); below it the shown digits times their
    // power of ten fit Wide.
    if (!(std::fabs(value) < 1e29)) Fail();
    const ShownDigits shown = FifteenDigits(std::fabs(value));

    Decimal decimal;
    decimal.negative = value < 0;
    if (shown.exponent >= 0) {
        decimal.magnitude = Wide{shown.digits} * PowerOfTen(shown.exponent);
        if (decimal.magnitude > kMaxMagnitude) Fail();
    } else if (-shown.exponent <= kMaxScale) {
        decimal.magnitude = shown.digits;
        decimal.scale = -shown.exponent;
    } else {
        // More fraction digits than the type holds: round to the last one it has.
        // Digits below 10^15 shifted by more than 16 places always round to zero.
        const int shift = -shown.exponent - kMaxScale;
        decimal.magnitude =
            shift > 16 ? 0 : static_cast<Wide>(RoundedQuotient(shown.digits, static_cast<__int128>(PowerOfTen(shift))));
        decimal.scale = kMaxScale;
    }
    if (decimal.magnitude == 0) return {};  // no negative zero
    return decimal;
}

std::u16string Decimal::toText() const {
    if (magnitude == 0) return u"0";
    // The magnitude's digits, with leading zeros up to one digit before the point.
    std::array<char16_t, 40> buffer;
    char16_t* const end = buffer.data() + buffer.size();
    char16_t* begin = end;
    for (Wide rest = magnitude; rest != 0; rest /= 10) *--begin = static_cast<char16_t>(u'0' + rest % 10);
    while (end - begin <= scale) *--begin = u'0';

    char16_t* const point = end - scale;
    char16_t* fractionEnd = end;
    while (fractionEnd > point && fractionEnd[-1] == u'0') --fractionEnd;  // no trailing zeros

    std::u16string text;
    if (negative) text += u'-';
    text.append(begin, point);
    if (fractionEnd > point) {
        text += u'.';
        text.append(point, fractionEnd);
    }
    return text;
}

}  // namespace calc
