// The one-key functions of the scientific view. They replace the display's number
// by a function of it and touch nothing else, so a pending operation stays pending
// and an open entry stays open.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/conversions.h"
#include "engine/decimal.h"
#include "engine/key_operations.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }
double Tangent(double x) { return std::tan(x); }
double ArcTangent(double x) { return std::atan(x); }

double NaturalLogarithm(double x) {
    if (x <= 0) fail();
    return std::log(x);
}

double Exponential(double x) {
    const double power = std::exp(x);
    if (!std::isfinite(power)) fail();
    return power;
}

// Towards minus infinity: -2.5 gives -3.
double IntegerPart(double x) { return std::floor(x); }
double Absolute(double x) { return std::fabs(x); }
// The default rounding mode rounds ties to even, the engine's one tie rule.
double Rounded(double x) { return std::nearbyint(x); }

template <double (*Operation)(double)>
std::u16string WrittenAsDouble(double x) {
    return DoubleToText(Operation(x));
}

// Whole numbers in the signed 64-bit range; a negative one is written as its 64-bit two's complement.
template <unsigned Base>
std::u16string WholeNumberDigits(double x) {
    const double whole = Rounded(x);
    if (!(whole >= -0x1p63 && whole < 0x1p63)) fail();
    auto rest = static_cast<std::uint64_t>(static_cast<std::int64_t>(whole));

    std::array<char16_t, 22> digits;  // 64 bits take at most 22 octal digits
    std::size_t first = digits.size();
    do {
        digits[--first] = u"0123456789ABCDEF"[rest % Base];
        rest /= Base;
    } while (rest != 0);
    return std::u16string(digits.begin() + first, digits.end());
}

std::u16string DecimalText(double x) { return Decimal::FromDouble(x).ToText(); }

struct FunctionRow {
    Function function;
    std::u16string (*resultText)(double x);
};

constexpr std::array<FunctionRow, 12> kFunctions = {{
    {Function::Sin, WrittenAsDouble<Sine>},
    {Function::Cos, WrittenAsDouble<Cosine>},
    {Function::Tan, WrittenAsDouble<Tangent>},
    {Function::Arc, WrittenAsDouble<ArcTangent>},
    {Function::Log, WrittenAsDouble<NaturalLogarithm>},
    {Function::Exp, WrittenAsDouble<Exponential>},
    {Function::Int, WrittenAsDouble<IntegerPart>},
    {Function::Abs, WrittenAsDouble<Absolute>},
    {Function::Rond, WrittenAsDouble<Rounded>},
    {Function::Hex, WholeNumberDigits<16>},
    {Function::Oct, WholeNumberDigits<8>},
    {Function::CDec, DecimalText},
}};

constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kFunctions.size(); ++i) {
        if (static_cast<std::size_t>(kFunctions[i].function) != i) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration());

}  // namespace

void FunctionKey(CalcState& s, Function f) {
    if (s.Display.empty()) return;
    const double x = LeadingNumber(s.Display);
    s.Display = kFunctions[static_cast<std::size_t>(f)].resultText(x);
}

}  // namespace calc
