#pragma once
// The mathematics behind the function keys, "^" and "Sqr", one implementation for every
// system the calculator is built for. The C libraries do not agree: MinGW-w64's cos of
// 1.69006044395287E+81 is 0.999590337760281, the right value -0.85705447791758, because it
// reduces large arguments with too few digits of pi. Here each function is computed in
// quadruple precision, which reduces arguments exactly however large they are, and rounded
// once to double: correctly rounded but in vanishingly rare cases, and the same bits on
// Linux, Windows and WebAssembly. exp, log and pow are the engine's own, one implementation
// for every system (engine/binary128.cpp); sin, cos, tan and atan come from GCC's libquadmath,
// or on wasm32, where long double is quadruple precision, from the C library's long double
// functions.
// Where a double computation is provably correctly rounded it serves instead: the square
// root, and the small whole powers. As in <cmath>, a result out of range is an infinity or
// zero and one outside the domain a NaN; the keys turn those into failures.

namespace calc::math {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atan(double x);
double Exp(double x);
double Log(double x);
double Pow(double base, double exponent);
double Sqrt(double x);

}  // namespace calc::math
