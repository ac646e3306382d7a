#include "engine/binary128.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace calc::math::binary128 {

namespace {

// ln 2 as the sum of three doubles: each times a whole number of up to 60 bits is exact in a
// quadruple, and together they hold 160 bits of it.
constexpr std::array kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111};
constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;

// Veltkamp's splitter: it cuts a quadruple into 59 high bits and at most 53 low ones, so that
// the product of each part with a number of up to 54 bits is exact.
constexpr Quad kSplitter = static_cast<Quad>(0x1p54) + 1;

// The two series' coefficients: 1/n! at n, from n! (whole numbers up to 2^94, exact), and
// 1/(2n + 1) at n from 2 (the logarithm's term in 1/3 has a computation of its own).
constexpr int kExpTerms = 25;  // |r|^26 / 26! < 2^-128 for |r| <= ln 2 / 2
constexpr int kLogTerms = 24;  // |s|^50 / 51 < 2^-130 for |s| <= 0.172
constexpr auto kInverseFactorial = [] {
    std::array<Quad, kExpTerms + 1> reciprocals{};
    Quad factorial = 1;
    for (int n = 1; n <= kExpTerms; ++n) {
        factorial *= n;
        reciprocals[n] = 1 / factorial;
    }
    return reciprocals;
}();
constexpr auto kInverseOdd = [] {
    std::array<Quad, kLogTerms + 1> reciprocals{};
    for (int n = 2; n <= kLogTerms; ++n) reciprocals[n] = 1 / static_cast<Quad>(2 * n + 1);
    return reciprocals;
}();

// A value carried as the unrounded sum of two quadruples, the low one below half a unit in
// the last place of the high one.
struct Sum {
    Quad high;
    Quad low;
};

// a + b as a rounded sum and its exact error.
Sum TwoSum(Quad a, Quad b) {
    const Quad sum = a + b;
    const Quad bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// The same where |a| >= |b|.
Sum FastTwoSum(Quad a, Quad b) {
    const Quad sum = a + b;
    return {sum, b - (sum - a)};
}

template <const Quad& Splitter = kSplitter>
Sum Split(Quad x) {
    const Quad scaled = x * Splitter;
    const Quad high = scaled - (scaled - x);
    return {high, x - high};
}

// a × b as a rounded product and its exact error (Dekker): halves of 56 bits multiply exactly.
constexpr Quad kHalfSplitter = static_cast<Quad>(0x1p57) + 1;
Sum TwoProduct(Quad a, Quad b) {
    const Quad product = a * b;
    const Sum x = Split<kHalfSplitter>(a);
    const Sum y = Split<kHalfSplitter>(b);
    return {product, (((x.high * y.high - product) + x.high * y.low) + x.low * y.high) + x.low * y.low};
}

// e^(high + low), the low part no more than a few units in the last place of the high one.
Quad ExpOfSum(Quad high, Quad low) {
    const auto estimate = static_cast<double>(high);
    if (std::isnan(estimate)) return high;
    if (estimate > 710) return HUGE_VAL;  // e^709.79 is beyond the largest double already
    if (estimate < -746) return 0;        // e^-745.14 is below half the smallest subnormal
    // high + low = k ln 2 + r with |r| <= ln 2 / 2 (and a hair): k has at most 11 bits.
    const auto k = static_cast<int>(std::round(estimate / kLn2[0]));
    const auto kQuad = static_cast<Quad>(k);
    // The first difference is exact: its operands are within a factor of two.
    const Quad r = (high - kQuad * kLn2[0] - kQuad * kLn2[1]) + (low - kQuad * kLn2[2]);
    // e^r - 1 = r (1 + r (1/2! + r (1/3! + ...))).
    Quad series = kInverseFactorial[kExpTerms];
    for (int n = kExpTerms - 1; n >= 1; --n) series = kInverseFactorial[n] + r * series;
    series *= r;
    // 2^k in two halves, each a normal double, so that both products are exact.
    return (1 + series) * std::ldexp(1.0, k / 2) * std::ldexp(1.0, k - k / 2);
}

// ln x for a positive finite double.
Sum LogOf(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // ln m = 2 atanh s with s = (m - 1) / (m + 1), |s| <= 0.172. Both are exact: m - 1 as a
    // double, m + 1 (54 bits) as a quadruple. So is the remainder of s, from its split. The
    // error of s, the remainder over m + 1, is a 2^-113th of s, and a double holds enough of
    // it; it moves 2 atanh s by twice itself over 1 - s^2.
    const Quad numerator = m - 1;
    const Quad denominator = static_cast<Quad>(m) + 1;
    const Quad s = numerator / denominator;
    const Sum sParts = Split(s);
    const auto remainder = static_cast<double>(numerator - sParts.high * denominator - sParts.low * denominator);
    const auto sDouble = static_cast<double>(s);
    const Quad sError = remainder / ((m + 1) * (1 - sDouble * sDouble));
    // 2 atanh s = 2 s + 2 s^3 / 3 + 2 s^5 (1/5 + s^2/7 + ...). The second term, up to a 100th
    // of the first, is carried in two parts, since a long power multiplies its error hundreds
    // of times; the rest is below a 3000th of the first.
    const Sum square = TwoProduct(s, s);
    const Sum cube = TwoProduct(s, square.high);
    const Quad third = cube.high / 3;
    const Sum thirdParts = Split(third);
    // What third leaves of the cube (exact) and the cube's low parts, all a 2^-110th of it.
    const Quad rest = (cube.high - 3 * thirdParts.high - 3 * thirdParts.low) + cube.low;
    const Quad thirdLow = (static_cast<double>(rest) + sDouble * static_cast<double>(square.low)) / 3;
    const Quad s2 = square.high;
    Quad series = 0;
    for (int n = kLogTerms; n >= 2; --n) series = kInverseOdd[n] + s2 * series;
    // e ln 2 + 2 s + 2 s^3 / 3 and the small rest; |e| has at most 11 bits.
    const auto eQuad = static_cast<Quad>(e);
    Sum sum = TwoSum(eQuad * kLn2[0], 2 * s);
    const Sum withCube = TwoSum(sum.high, 2 * third);
    sum.high = withCube.high;
    sum.low += withCube.low + 2 * thirdLow + eQuad * kLn2[1] + eQuad * kLn2[2] + 2 * sError + 2 * s * s2 * s2 * series;
    return FastTwoSum(sum.high, sum.low);
}

// a × b for two sums, to about 2^-220 of it; exact when the product fits in 113 bits.
Sum Times(Sum a, Sum b) {
    Sum product = TwoProduct(a.high, b.high);
    product.low += a.high * b.low + a.low * b.high;
    return FastTwoSum(product.high, product.low);
}

// base^n for a whole n up to 64 by squaring, each product carried in two parts, while the
// powers stay inside the quadruple range (|n log2 |base|| < 16000): exact when the power
// fits in 113 bits, so that a tie between two doubles rounds as a tie.
Quad WholePower(double base, unsigned n, bool reciprocal) {
    Sum power{1, 0};
    Sum factor{base, 0};
    for (;;) {
        if (n & 1) power = Times(power, factor);
        n >>= 1;
        if (n == 0) break;
        factor = Times(factor, factor);
    }
    if (!reciprocal) return power.high + power.low;
    // 1 / (h + l) = q + q ((1 - q h) - q l) with q = 1/h, the first difference exact.
    const Quad q = 1 / power.high;
    const Sum qh = TwoProduct(q, power.high);
    return q + q * ((1 - qh.high) - qh.low - q * power.low);
}

}  // namespace

Quad Exp(double x) { return ExpOfSum(x, 0); }

Quad Log(double x) {
    if (std::isnan(x) || x == HUGE_VAL) return x;
    if (x < 0) return NAN;
    if (x == 0) return -static_cast<Quad>(HUGE_VAL);
    const Sum log = LogOf(x);
    return log.high + log.low;
}

Quad Pow(double base, double exponent) {
    // Zero, infinite and NaN operands give exact results, which the double pow gives too.
    if (!std::isfinite(base) || !std::isfinite(exponent) || base == 0) return std::pow(base, exponent);
    const bool whole = exponent == std::trunc(exponent);
    if (whole && std::fabs(exponent) <= 64 && std::fabs(exponent) * (std::abs(std::ilogb(base)) + 1) < 16000) {
        return WholePower(base, static_cast<unsigned>(std::fabs(exponent)), exponent < 0);
    }
    if (base < 0 && !whole) return NAN;
    const bool negative = base < 0 && std::fmod(exponent, 2.0) != 0;
    // exponent × ln |base| as a sum: the products of the exponent with the two parts of the
    // logarithm's high part are exact, that with its low part is rounded.
    const Sum log = LogOf(std::fabs(base));
    const Sum logHigh = Split(log.high);
    const Sum product = TwoSum(exponent * logHigh.high, exponent * logHigh.low);
    const Quad result = ExpOfSum(product.high, product.low + exponent * log.low);
    return negative ? -result : result;
}

}  // namespace calc::math::binary128
