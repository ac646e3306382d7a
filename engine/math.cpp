#include "engine/math.h"

// libquadmath's own functions. Declared here rather than through <quadmath.h>, which lives
// among GCC's own headers where clang does not look.
extern "C" {
__float128 sinq(__float128);
__float128 cosq(__float128);
__float128 tanq(__float128);
__float128 atanq(__float128);
__float128 expq(__float128);
__float128 logq(__float128);
__float128 powq(__float128, __float128);
__float128 sqrtq(__float128);
}

namespace calc::math {

namespace {

// Every double is exactly a quadruple, and the conversion back rounds to nearest, once.
template <__float128 (*Quad)(__float128)>
double Rounded(double x) {
    return static_cast<double>(Quad(x));
}

}  // namespace

double Sin(double x) { return Rounded<sinq>(x); }
double Cos(double x) { return Rounded<cosq>(x); }
double Tan(double x) { return Rounded<tanq>(x); }
double Atan(double x) { return Rounded<atanq>(x); }
double Exp(double x) { return Rounded<expq>(x); }
double Log(double x) { return Rounded<logq>(x); }
double Pow(double base, double exponent) { return static_cast<double>(powq(base, exponent)); }
// Rounded twice, yet always correctly: 113 bits are more than twice 53 plus 2.
double Sqrt(double x) { return Rounded<sqrtq>(x); }

}  // namespace calc::math
