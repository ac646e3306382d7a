#pragma once
// The conversions between display text and numbers, and the checked double
// operations the keys use. All are pure; a conversion that "fails" throws
// StepFailure. Number text never depends on the user's locale.
//
// Number syntax (what the strict readings accept and LeadingNumber looks for):
//   ["-"] digits with at most one "." (at least one digit) [("E"|"e") ["+"|"-"] digit+]

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/currency.h"

namespace calc {

// Lenient: the value of the longest prefix that is a number, 0 when there is none.
// Fails only when that prefix lies outside the double range.
double LeadingNumber(std::u16string_view text);

// Strict: the whole text must be one number. Fails otherwise, on "", and outside
// the double (resp. Currency) range. TextToCurrency reads the decimal digits
// directly, never through a double.
double TextToDouble(std::u16string_view text);
Currency TextToCurrency(std::u16string_view text);

// A number as DoubleToText and CurrencyToText write it. Such a text is short
// (at most "-1.23456789012345E-308"), so it is held in place: assigning it to the
// display copies into the display's own buffer rather than allocating a new one.
class NumberText {
public:
    std::u16string_view view() const { return {chars_.data() + begin_, kCapacity - begin_}; }
    operator std::u16string_view() const { return view(); }
    operator std::u16string() const { return std::u16string(view()); }
    friend bool operator==(const NumberText& a, std::u16string_view b) { return a.view() == b; }
    friend bool operator==(const NumberText& a, const NumberText& b) { return a.view() == b.view(); }

private:
    // Only the two writers make them, and they never write more than fits. The
    // text ends at the end of the buffer, so it can be written from its last digit.
    friend NumberText DoubleToText(double value);
    friend NumberText CurrencyToText(Currency value);
    NumberText() = default;
    explicit NumberText(std::string_view ascii);  // widened

    static constexpr std::size_t kCapacity = 24;
    std::array<char16_t, kCapacity> chars_;
    std::size_t begin_ = kCapacity;
};

// Rounds the double's exact value to the nearest ten-thousandth; fails outside
// the Currency range.
Currency DoubleToCurrency(double value);
// The double nearest to the exact value.
double CurrencyToDouble(Currency value);

// At most 15 significant digits, no trailing zeros, "0" for any zero; plain digits
// for magnitudes from 0.0001 to below 1E+15, exponent form ("1E+16", "1.5E-07")
// beyond.
NumberText DoubleToText(double value);
// Exact, at most four fraction digits, no trailing zeros.
NumberText CurrencyToText(Currency value);

// The double operations of the keys, each failing where the result would be an
// infinity or a NaN (the floating-point check for products and quotients).
double CheckedProduct(double a, double b);
double CheckedQuotient(double dividend, double divisor);
double CheckedPower(double base, double exponent);
double CheckedSquareRoot(double value);

}  // namespace calc
