#pragma once
// The conversions between display text and numbers, and the checked double
// operations the keys use. All are pure; a conversion that "fails" throws
// StepFailure. Number text never depends on the user's locale.
//
// Number syntax (what the strict readings accept and LeadingNumber looks for):
//   ["-"] digits with at most one "." (at least one digit) [("E"|"e") ["+"|"-"] digit+]

#include <string>
#include <string_view>

#include "currency.h"

namespace calc {

// Lenient: the value of the longest prefix that is a number, 0 when there is none.
// Fails only when that prefix lies outside the double range.
double LeadingNumber(std::u16string_view text);

// Strict: the whole text must be one number. Fails otherwise, on "", and outside
// the double (resp. Currency) range. TextToCurrency reads the decimal digits
// directly, never through a double.
double TextToDouble(std::u16string_view text);
Currency TextToCurrency(std::u16string_view text);

// Rounds the double's exact value to the nearest ten-thousandth; fails outside
// the Currency range.
Currency DoubleToCurrency(double value);
// The double nearest to the exact value.
double CurrencyToDouble(Currency value);

// At most 15 significant digits, no trailing zeros, "0" for any zero; plain digits
// for magnitudes from 0.0001 to below 1E+15, exponent form ("1E+16", "1.5E-07")
// beyond.
std::u16string DoubleToText(double value);
// Exact, at most four fraction digits, no trailing zeros.
std::u16string CurrencyToText(Currency value);

// The double operations of the keys, each failing where the result would be an
// infinity or a NaN (the floating-point check for products and quotients).
double CheckedProduct(double a, double b);
double CheckedQuotient(double dividend, double divisor);
double CheckedPower(double base, double exponent);
double CheckedSquareRoot(double value);

}  // namespace calc
