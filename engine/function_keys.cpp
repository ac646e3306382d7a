// The one-key functions of the scientific view. They replace the display's number
// by a function of it and touch nothing else, so a pending operation stays pending
// and an open entry stays open.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/conversions.h"
#include "engine/decimal.h"
#include "engine/key_operations.h"
#include "engine/math.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

double Sine(double x) { return math::Sin(x); }
double Cosine(double x) { return math::Cos(x); }
double Tangent(double x) { return math::Tan(x); }
double ArcTangent(double x) { return math::Atan(x); }

double NaturalLogarithm(double x) {
    if (x <= 0) Fail();
    return math::Log(x);
}

double Exponential(double x) {
    const double power = math::Exp(x);
    if (!std::isfinite(power)) Fail();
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
    if (!(whole >= -0x1p63 && whole < 0x1p63)) Fail();
    auto rest = static_cast<std::uint64_t>(static_cast<std::int64_t>(whole));

    std::array<char16_t, 22> digits;  // 64 bits take at most 22 octal digits
    std::size_t first = digits.size();
    do {
        digits[--first] = u"0123456789ABCDEF"[rest % Base];
        rest /= Base;
    } while (rest != 0);
    return std::u16string(digits.begin() + first, digits.end());
}

std::u16string DecimalText(double x) { return Decimal::fromDouble(x).toText(); }

struct FunctionRow {
    Key key;
    std::u16string (*resultText)(double x);
};

constexpr auto kFunctions = std::to_array<FunctionRow>({
    {Key::Sin, WrittenAsDouble<Sine>},
    {Key::Cos, WrittenAsDouble<Cosine>},
    {Key::Tan, WrittenAsDouble<Tangent>},
    {Key::Arc, WrittenAsDouble<ArcTangent>},
    {Key::Log, WrittenAsDouble<NaturalLogarithm>},
    {Key::Exp, WrittenAsDouble<Exponential>},
    {Key::Int, WrittenAsDouble<IntegerPart>},
    {Key::Abs, WrittenAsDouble<Absolute>},
    {Key::Rond, WrittenAsDouble<Rounded>},
    {Key::Hex, WholeNumberDigits<16>},
    {Key::Oct, WholeNumberDigits<8>},
    {Key::CDec, DecimalText},
});

// Each key's row in kFunctions; only the function keys have one.
constexpr std::size_t kNoRow = kFunctions.size();
constexpr auto kRowOf = [] {
    std::array<std::size_t, kKeys.size()> rows;
    rows.fill(kNoRow);
    for (std::size_t i = 0; i < kFunctions.size(); ++i) rows[KeyIndex(kFunctions[i].key)] = i;
    return rows;
}();
static_assert(std::ranges::all_of(kKeys,
                                  [](const KeyInfo& info) {
                                      return (info.kind == KeyKind::Function) == (kRowOf[KeyIndex(info.key)] != kNoRow);
                                  }),
              "each function key has a row, and only the function keys");
static_assert(kFunctions.size() == kKeysOf<KeyKind::Function>.size(), "no key has two rows");

}  // namespace

void FunctionKey(CalcState& s, Key key) {
    if (s.Display.empty()) return;
    const double x = LeadingNumber(s.Display);
    s.Display = kFunctions[kRowOf[KeyIndex(key)]].resultText(x);
}

}  // namespace calc
