#include "engine/binary128.h"

#include <cmath>

namespace calc::math::binary128 {

namespace {

// ln 2 in two parts: the high one has 98 bits, so that its product with any whole number of
// up to 15 bits is exact; the low one holds the next 113.
constexpr long double kLn2High = 0x1.62e42fefa39ef35793c767300000p-1L;
constexpr long double kLn2Low = 0x1.f97b57a079a193394c5b16c5068cp-103L;
constexpr long double kSqrtHalf = 0x1.6a09e667f3bcc908b2fb1366ea95p-1L;

// A value carried as the unrounded sum of two quadruples.
struct Sum {
    long double high;
    long double low;
};

// a + b as a rounded sum and its exact error.
Sum TwoSum(long double a, long double b) {
    const long double sum = a + b;
    const long double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// e^(high + low) for |high + low| up to beyond the quadruple range.
long double ExpOfSum(long double high, long double low) {
    if (std::isnan(high)) return high;
    if (high > 12000) return HUGE_VALL;  // e^11357 is beyond the largest quadruple already
    if (high < -12000) return 0;
    // high + low = k ln 2 + r with |r| <= ln 2 / 2; k has at most 15 bits.
    const long double k = std::round(high / kLn2High);
    const long double r = (high - k * kLn2High) + (low - k * kLn2Low);
    // e^r - 1 = r (1 + r/2 (1 + r/3 (1 + ...))); the 27th term is below 2^-113.
    long double series = 0;
    for (int n = 27; n >= 1; --n) series = r / n * (1 + series);
    return std::scalbn(1 + series, static_cast<int>(k));
}

// ln x for a positive finite double.
Sum LogOf(double x) {
    int e = 0;
    long double m = std::frexp(static_cast<long double>(x), &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // ln m = 2 atanh s with s = (m - 1) / (m + 1), |s| <= 0.172; both are exact for a double m.
    const long double numerator = m - 1;
    const long double denominator = m + 1;
    const long double s = numerator / denominator;
    const long double sError = std::fma(-s, denominator, numerator) / denominator;
    // 2 atanh s = 2 s + 2 s^3 (1/3 + s^2/5 + s^4/7 + ...); the 24th term is below 2^-113.
    const long double s2 = s * s;
    long double series = 0;
    for (int n = 24; n >= 1; --n) series = 1.0L / (2 * n + 1) + s2 * series;
    Sum sum = TwoSum(e * kLn2High, 2 * s);  // e ln 2: e has at most 11 bits
    sum.low += e * kLn2Low + 2 * sError + 2 * s * s2 * series;
    return sum;
}

}  // namespace

long double Exp(double x) { return ExpOfSum(x, 0); }

long double Log(double x) {
    if (std::isnan(x) || x == HUGE_VAL) return x;
    if (x < 0) return NAN;
    if (x == 0) return -HUGE_VALL;
    const Sum log = LogOf(x);
    return log.high + log.low;
}

long double Pow(double base, double exponent) {
    // Zero, infinite and NaN operands give exact results, which the double pow gives too.
    if (!std::isfinite(base) || !std::isfinite(exponent) || base == 0) return std::pow(base, exponent);
    const bool whole = exponent == std::trunc(exponent);
    if (whole && std::fabs(exponent) <= 64) {
        // By squaring: exact whenever the power fits in 113 bits.
        long double power = 1;
        long double factor = base;
        for (auto n = static_cast<unsigned>(std::fabs(exponent)); n != 0; n >>= 1) {
            if (n & 1) power *= factor;
            factor *= factor;
        }
        return exponent < 0 ? 1 / power : power;
    }
    if (base < 0 && !whole) return NAN;
    const bool negative = base < 0 && std::fmod(exponent, 2.0) != 0;
    // exponent × ln |base|, keeping the error of the product.
    const Sum log = LogOf(std::fabs(base));
    const long double high = exponent * log.high;
    const long double low = std::fma(static_cast<long double>(exponent), log.high, -high) + exponent * log.low;
    const long double result = ExpOfSum(high, low);
    return negative ? -result : result;
}

}  // namespace calc::math::binary128
