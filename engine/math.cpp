#include "engine/math.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/binary128.h"

#if LDBL_MANT_DIG != 113
// libquadmath's own functions. Declared here rather than through <quadmath.h>, which lives
// among GCC's own headers where clang does not look.
extern "C" {
__float128 sinq(__float128);
__float128 cosq(__float128);
__float128 tanq(__float128);
__float128 atanq(__float128);
}
#endif

namespace calc::math {

namespace {

using binary128::Quad;

#if LDBL_MANT_DIG == 113
// Where long double is IEEE quadruple precision itself (wasm32), the C library computes its
// sine, cosine, tangent and arc tangent, reducing arguments exactly as libquadmath does.
Quad QuadSin(Quad x) { return std::sin(x); }
Quad QuadCos(Quad x) { return std::cos(x); }
Quad QuadTan(Quad x) { return std::tan(x); }
Quad QuadAtan(Quad x) { return std::atan(x); }
#else
Quad QuadSin(Quad x) { return sinq(x); }
Quad QuadCos(Quad x) { return cosq(x); }
Quad QuadTan(Quad x) { return tanq(x); }
Quad QuadAtan(Quad x) { return atanq(x); }
#endif

// Every double is exactly a quadruple, and the conversion back rounds to nearest, once.
template <Quad (*Function)(Quad)>
double Rounded(double x) {
    return static_cast<double>(Function(x));
}

// 2^k for the exponents of normal doubles, built from its bits.
double TwoTo(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// base^n for a whole n from 3 to 64 where the power is a double itself, so exact: base is
// m x 2^e with m odd, and the power m^n x 2^(e n) is a double when m^n has at most 53 bits.
// Otherwise nullopt.
std::optional<double> ExactWholePower(double base, double exponent) {
    if (!(exponent >= 3 && exponent <= 64) || exponent != std::floor(exponent) || base == 0) return std::nullopt;
    const int n = static_cast<int>(exponent);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(base));
    const auto biased = static_cast<int>(bits >> 52);
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (biased != 0 ? std::uint64_t{1} << 52 : 0);
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    const int e = (biased != 0 ? biased - 1075 : -1074) + zeros;

    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    std::uint64_t power = 1;
    for (int i = 0; i < n; ++i) {
        if (power > (kExact - 1) / m) return std::nullopt;  // more than 53 bits
        power *= m;
    }
    const int k = e * n;
    // power x 2^k with 2^k a normal double: the product is exact when it does not overflow.
    if (k < -1022 || k > 1023 || std::bit_width(power) + k > 1024) return std::nullopt;
    const double magnitude = static_cast<double>(power) * TwoTo(k);
    return std::signbit(base) && n % 2 != 0 ? -magnitude : magnitude;
}

}  // namespace

double Sin(double x) { return Rounded<QuadSin>(x); }
double Cos(double x) { return Rounded<QuadCos>(x); }
double Tan(double x) { return Rounded<QuadTan>(x); }
double Atan(double x) { return Rounded<QuadAtan>(x); }
double Exp(double x) { return static_cast<double>(binary128::Exp(x)); }
double Log(double x) { return static_cast<double>(binary128::Log(x)); }

// The small whole powers people type are exact or one rounding away, and need no quadruple.
double Pow(double base, double exponent) {
    if (exponent == 0) return 1;  // for any base, zero too
    if (exponent == 1) return base;
    if (exponent == 2) return base * base;  // one multiplication, rounded correctly
    if (const std::optional<double> exact = ExactWholePower(base, exponent)) return *exact;
    return static_cast<double>(binary128::Pow(base, exponent));
}

// IEEE 754 has the square root rounded correctly, like + - * /, and on both systems it is
// the processor's one instruction (sqrtsd).
double Sqrt(double x) { return std::sqrt(x); }

}  // namespace calc::math
