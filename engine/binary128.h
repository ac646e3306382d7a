#pragma once
// exp, log and pow of doubles in IEEE quadruple precision, for wasm32: there long double is
// quadruple precision, but the C library (musl) computes expl, logl and powl in double
// precision only. The results are within a few units in the last of their 113 bits, so that
// rounding them once gives the double nearest the true value (engine/math.cpp), and a power
// that fits in 113 bits is exact, so that a tie between two doubles rounds as a tie.

#include <cfloat>

namespace calc::math::binary128 {

static_assert(LDBL_MANT_DIG == 113, "long double must be quadruple precision");

long double Exp(double x);
long double Log(double x);
long double Pow(double base, double exponent);

}  // namespace calc::math::binary128
