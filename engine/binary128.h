#pragma once
// exp, log and pow of doubles in IEEE quadruple precision, one implementation for every system
// the calculator is built for. It uses nothing but + - * / of quadruples, which IEEE 754 rounds
// correctly wherever they are computed (in software on each of these systems), so it gives the
// same bits on Linux, Windows and WebAssembly. The results are within about a unit in the last
// of their 113 bits, as libquadmath's are, so that rounding them once gives the double nearest
// the true value (engine/math.cpp), and a power that fits in 113 bits is exact, so that a tie
// between two doubles rounds as a tie.

#include <cfloat>

namespace calc::math::binary128 {

#if LDBL_MANT_DIG == 113
using Quad = long double;  // wasm32, where long double is quadruple precision
#else
using Quad = __float128;  // GCC's and clang's quadruple type, natively and in MinGW-w64
#endif

Quad Exp(double x);
Quad Log(double x);
Quad Pow(double base, double exponent);

}  // namespace calc::math::binary128
