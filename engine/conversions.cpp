#include "engine/conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "engine/math.h"
#include "engine/rounding.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Up to 15 digits are exact as a double and so is a power of ten up to 10^22, so one
// division gives the nearest double to a short decimal. Most displays are such numbers.
constexpr std::size_t kShortSignificantDigits = 15;
constexpr auto kPowersOfTen = std::to_array({1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22});
// The same powers as whole numbers, up to 10^18, for the Currency reading.
constexpr auto kTenToThe = [] {
    std::array<std::uint64_t, 19> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The number at the start of a text, found in one pass that also reads a short decimal.
struct NumberPrefix {
    std::size_t length = 0;  // 0 when the text does not start with a number
    // A short one has no exponent, at most 15 significant digits and 22 after the point,
    // and is exactly (-)digits / 10^fractionDigits.
    bool isShort = false;
    bool negative = false;
    std::uint64_t digits = 0;
    std::size_t fractionDigits = 0;

    double shortValue() const {
        const double value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }
};

NumberPrefix ReadNumberPrefix(std::u16string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    const bool negative = i < n && text[i] == u'-';
    if (negative) ++i;
    std::size_t significant = 0;
    std::uint64_t mantissa = 0;  // of the first 15 significant digits
    // Reads a run of digits from the i-th character on, and counts them.
    auto readDigits = [&](std::size_t& count) {
        for (; i < n; ++i) {
            const auto digit = static_cast<unsigned>(text[i] - u'0');
            if (digit > 9) break;
            ++count;
            if ((significant != 0 || digit != 0) && ++significant <= kShortSignificantDigits) {
                mantissa = mantissa * 10 + digit;
            }
        }
    };
    std::size_t wholeDigits = 0;
    std::size_t fractionDigits = 0;
    readDigits(wholeDigits);
    if (i < n && text[i] == u'.') {
        ++i;
        readDigits(fractionDigits);
    }
    if (wholeDigits + fractionDigits == 0) return {};
    bool exponent = false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        std::size_t exponentEnd = j;
        while (exponentEnd < n && IsDigit(text[exponentEnd])) ++exponentEnd;
        if (exponentEnd > j) {
            i = exponentEnd;
            exponent = true;
        }
    }
    const bool isShort = !exponent && significant <= kShortSignificantDigits && fractionDigits < kPowersOfTen.size();
    return {i, isShort, negative, mantissa, fractionDigits};
}

// The parts of a text that has the number syntax, read without rounding.
struct DecimalParts {
    bool negative = false;
    std::u16string_view digits;  // all mantissa digits and at most one '.'
    std::int64_t exponent = 0;   // saturated far beyond any range
};

DecimalParts SplitNumber(std::u16string_view number) {
    DecimalParts parts;
    std::size_t i = 0;
    if (number[i] == u'-') {
        parts.negative = true;
        ++i;
    }
    std::size_t mantissaEnd = i;
    while (mantissaEnd < number.size() && number[mantissaEnd] != u'E' && number[mantissaEnd] != u'e') ++mantissaEnd;
    parts.digits = number.substr(i, mantissaEnd - i);
    if (mantissaEnd < number.size()) {
        std::size_t j = mantissaEnd + 1;
        bool negativeExponent = false;
        if (number[j] == u'+' || number[j] == u'-') negativeExponent = number[j++] == u'-';
        constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
        for (; j < number.size(); ++j) {
            if (parts.exponent < kSaturated) parts.exponent = parts.exponent * 10 + (number[j] - u'0');
        }
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    return parts;
}

// Decimal position of the leading non-zero digit (0 for 1.x, -1 for 0.1x); only
// needed to tell an overflow from an underflow.
std::int64_t LeadingDigitPosition(const DecimalParts& parts) {
    const std::u16string_view digits = parts.digits;
    const std::size_t point = std::min(digits.find(u'.'), digits.size());
    const std::size_t first = digits.find_first_not_of(u"0.");
    if (first == std::u16string_view::npos) return std::numeric_limits<std::int64_t>::min();  // all zeros
    const auto distance = static_cast<std::int64_t>(first < point ? point - first - 1 : 0) -
                          static_cast<std::int64_t>(first > point ? first - point : 0);
    return distance + parts.exponent;
}

// The nearest double to the number prefix of a text.
double ParseNumber(std::u16string_view text, const NumberPrefix& prefix) {
    if (prefix.isShort) return prefix.shortValue();
    const std::u16string_view number = text.substr(0, prefix.length);

    std::array<char, 64> small;
    std::string large;
    char* chars = small.data();
    if (number.size() > small.size()) {
        large.resize(number.size());
        chars = large.data();
    }
    for (std::size_t i = 0; i < number.size(); ++i) chars[i] = static_cast<char>(number[i]);

    double value = 0;
    auto [end, error] = std::from_chars(chars, chars + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        DecimalParts parts = SplitNumber(number);
        if (LeadingDigitPosition(parts) >= 0) Fail();  // beyond the largest double
        return parts.negative ? -0.0 : 0.0;            // too small: rounds to zero
    }
    if (error != std::errc{} || end != chars + number.size()) Fail();
    return value;
}

using Wide = unsigned __int128;

// A count of ticks and its sign as Currency; fails outside the range.
Currency SignedTicks(Wide magnitude, bool negative) {
    if (magnitude > (negative ? Wide{1} << 63 : Wide{INT64_MAX})) Fail();
    const auto ticks = static_cast<__int128>(magnitude);
    return Currency::fromTicks(static_cast<std::int64_t>(negative ? -ticks : ticks));
}

}  // namespace

NumberText::NumberText(std::string_view ascii) : begin_(kCapacity - ascii.size()) {
    std::copy(ascii.begin(), ascii.end(), chars_.begin() + begin_);
}

double LeadingNumber(std::u16string_view text) {
    const NumberPrefix prefix = ReadNumberPrefix(text);
    return prefix.length == 0 ? 0.0 : ParseNumber(text, prefix);
}

double TextToDouble(std::u16string_view text) {
    const NumberPrefix prefix = ReadNumberPrefix(text);
    if (text.empty() || prefix.length != text.size()) Fail();
    return ParseNumber(text, prefix);
}

Currency TextToCurrency(std::u16string_view text) {
    const NumberPrefix prefix = ReadNumberPrefix(text);
    if (text.empty() || prefix.length != text.size()) Fail();
    if (prefix.isShort) {
        // Ticks = digits x 10^(4 - fractionDigits), exact or rounded once.
        const auto digits = static_cast<__int128>(prefix.digits);
        const auto fraction = static_cast<int>(prefix.fractionDigits);
        const __int128 ticks =
            fraction <= 4 ? digits * kTenToThe[4 - fraction] : RoundedQuotient(digits, kTenToThe[fraction - 4]);
        return SignedTicks(static_cast<Wide>(ticks), prefix.negative);
    }
    DecimalParts parts = SplitNumber(text);

    // The significant digits, and where the point falls relative to the units of
    // a tick (the fourth fraction digit). Past the rounding position only the next
    // digit and whether any later one is non-zero matter, so a few are kept.
    constexpr std::int64_t kKept = 21;
    std::array<std::uint8_t, kKept> kept{};
    bool nonZeroBeyondKept = false;
    std::int64_t count = 0;
    std::int64_t shift = parts.exponent + 4;
    bool seenPoint = false;
    for (char16_t c : parts.digits) {
        if (c == u'.') {
            seenPoint = true;
            continue;
        }
        if (seenPoint) --shift;
        if (count == 0 && c == u'0') continue;
        if (count < kKept) {
            kept[count] = static_cast<std::uint8_t>(c - u'0');
        } else if (c != u'0') {
            nonZeroBeyondKept = true;
        }
        ++count;
    }

    if (count == 0) return {};  // zero, whatever its exponent

    // Ticks = digits x 10^shift, rounded to a whole number.
    const std::int64_t whole = count + shift;  // digits before the rounding position
    if (whole > 19) Fail();                    // at least 10^19 ticks
    Wide ticks = 0;
    for (std::int64_t i = 0; i < whole; ++i) ticks = ticks * 10 + (i < count ? kept[i] : 0);
    if (whole >= 0 && whole < count) {
        const int next = kept[whole];
        bool roundUp = next > 5;
        if (next == 5) {
            bool beyondHalf = nonZeroBeyondKept;
            for (std::int64_t i = whole + 1; i < std::min(count, kKept); ++i) beyondHalf = beyondHalf || kept[i] != 0;
            roundUp = beyondHalf || ticks % 2 != 0;  // an exact tie goes to even
        }
        if (roundUp) ++ticks;
    }

    return SignedTicks(ticks, parts.negative);
}

Currency DoubleToCurrency(double value) {
    if (!std::isfinite(value)) Fail();
    if (value == 0) return {};
    // |value| = significand x 2^-shift exactly, read from the double's fields.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    constexpr std::uint64_t kFractionBits = (std::uint64_t{1} << 52) - 1;
    const std::uint64_t significand = (bits & kFractionBits) | (biasedExponent != 0 ? kFractionBits + 1 : 0);
    const int shift = biasedExponent != 0 ? 1075 - biasedExponent : 1074;
    if (shift <= 0) Fail();      // at least 2^52, beyond the Currency range
    if (shift > 120) return {};  // far below half a tick

    // ticks = significand x 10,000 / 2^shift, rounded; the divisor is a power of two.
    const Wide scaled = Wide{significand} * Currency::kScale;
    Wide ticks = scaled >> shift;
    const Wide remainder = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (remainder > half || (remainder == half && (ticks & 1) != 0)) ++ticks;  // ties to even

    return SignedTicks(ticks, value < 0);
}

double CurrencyToDouble(Currency value) {
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (value.ticks >= -kExact && value.ticks <= kExact) {
        // Both operands are exact, so the one division rounds correctly.
        return static_cast<double>(value.ticks) / static_cast<double>(Currency::kScale);
    }
    return TextToDouble(CurrencyToText(value));
}

NumberText DoubleToText(double value) {
    if (value == 0) return NumberText("0");  // negative zero too
    std::array<char, 32> text;
    // A whole number below 10^15 is its own digits, which is what rounding to 15 significant
    // digits gives too; written as an integer they cost a tenth as much, and many results are.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char* const end = std::to_chars(text.data(), text.data() + text.size(), static_cast<std::int64_t>(value)).ptr;
        return NumberText(std::string_view(text.data(), end - text.data()));
    }
    char* const end = WriteShownDigits(text.data(), text.data() + text.size(), value);
    char* const e = std::find(text.data(), end, 'e');
    if (e != end) {
        *e = 'E';
        // The doubles just below the largest one round up beyond it; the text just
        // below still reads back as the value to the digits shown.
        if (std::string_view(e + 1, end - e - 1) == "+308" &&
            std::string_view(text.data(), e - text.data()).ends_with("1.79769313486232"))
            e[-1] = '1';
    }
    return NumberText(std::string_view(text.data(), end - text.data()));
}

NumberText CurrencyToText(Currency value) {
    const bool negative = value.ticks < 0;
    // The magnitude of the most negative value does not fit the signed type.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value.ticks) + 1 : static_cast<std::uint64_t>(value.ticks);
    std::uint64_t whole = magnitude / Currency::kScale;
    const auto fraction = static_cast<unsigned>(magnitude % Currency::kScale);

    // From the last digit back, two digits at a time, each pair copied whole from a table
    // of UTF-16 pairs; the longest is "-922337203685477.5808".
    static constexpr std::u16string_view kPairs =
        u"00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        u"40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        u"8081828384858687888990919293949596979899";
    NumberText text;
    char16_t* const last = text.chars_.data() + NumberText::kCapacity;
    char16_t* first = last;
    // Writes the last `count` digits of n before first.
    auto putDigits = [&first](std::uint64_t n, int count) {
        for (; count >= 2; count -= 2, n /= 100) {
            first -= 2;
            std::memcpy(first, kPairs.data() + 2 * (n % 100), 2 * sizeof(char16_t));
        }
        if (count == 1) *--first = static_cast<char16_t>(u'0' + n % 10);
    };
    if (fraction != 0) {
        // Without its trailing zeros: 5000 is ".5", 1250 ".125", 1 ".0001".
        const unsigned low = fraction % 100;
        if (low == 0) {
            const unsigned high = fraction / 100;
            high % 10 == 0 ? putDigits(high / 10, 1) : putDigits(high, 2);
        } else {
            low % 10 == 0 ? putDigits(fraction / 10, 3) : putDigits(fraction, 4);
        }
        *--first = u'.';
    }
    do {
        putDigits(whole, whole >= 10 ? 2 : 1);
        whole /= 100;
    } while (whole != 0);
    if (negative) *--first = u'-';
    text.begin_ = static_cast<std::size_t>(first - text.chars_.data());
    return text;
}

double CheckedProduct(double a, double b) {
    const double product = a * b;
    if (!std::isfinite(product)) Fail();  // overflow; the operands are always finite
    return product;
}

double CheckedQuotient(double dividend, double divisor) {
    if (divisor == 0) Fail();  // division by zero, or 0/0
    const double quotient = dividend / divisor;
    if (!std::isfinite(quotient)) Fail();  // overflow
    return quotient;
}

double CheckedPower(double base, double exponent) {
    const double power = math::Pow(base, exponent);
    if (!std::isfinite(power)) Fail();  // NaN for a negative base's fractional power, or too large
    return power;
}

double CheckedSquareRoot(double value) {
    if (value < 0) Fail();
    return math::Sqrt(value);
}

}  // namespace calc
