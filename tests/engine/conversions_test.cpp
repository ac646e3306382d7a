// The conversions between display text and the two number types, the Currency
// arithmetic and the checked double operations: on the texts the display can really
// hold, on the edges of both ranges, and on many random values.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "engine/conversions.h"
#include "engine/currency.h"
#include "engine/step_failure.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

constexpr std::nullopt_t kFails = std::nullopt;
constexpr double kMaxDouble = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

std::u16string Repeat(std::u16string_view piece, std::size_t times) {
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The result of a conversion, or nullopt when it failed.
template <typename Conversion, typename... Args>
auto Attempt(Conversion conversion, Args... args) -> std::optional<decltype(conversion(args...))> {
    try {
        return conversion(args...);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

Currency Cy(std::u16string_view text) { return TextToCurrency(text); }

// The number syntax every reading accepts, written independently of the engine.
bool HasNumberSyntax(const std::string& text) {
    static const std::regex syntax(R"(-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return std::regex_match(text, syntax);
}

// ---------------------------------------------------------------------------
// Reading text: the lenient LeadingNumber beside the strict readings, row by row.

struct ReadingCase {
    std::u16string text;
    std::optional<double> leading;
    std::optional<double> strict;
    std::optional<std::int64_t> ticks;  // TextToCurrency
};

void PrintTo(const ReadingCase& row, std::ostream* out) {
    constexpr std::size_t kShown = 60;
    *out << '"' << ToUtf8(std::u16string_view(row.text).substr(0, kShown)) << (row.text.size() > kShown ? "..." : "")
         << "\" (" << row.text.size() << " chars)";
}

class Reading : public testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, LenientAndStrictReadingsOfOneText) {
    const ReadingCase& row = GetParam();
    EXPECT_EQ(Attempt(LeadingNumber, row.text), row.leading);
    EXPECT_EQ(Attempt(TextToDouble, row.text), row.strict);
    const auto currency = Attempt(TextToCurrency, row.text);
    EXPECT_EQ(currency ? std::optional(currency->ticks) : std::nullopt, row.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    TrickyTexts, Reading,
    testing::Values(ReadingCase{u"", 0.0, kFails, kFails}, ReadingCase{u"-", 0.0, kFails, kFails},
                    ReadingCase{u".", 0.0, kFails, kFails}, ReadingCase{u"-.", 0.0, kFails, kFails},
                    ReadingCase{u"0.", 0.0, 0.0, 0}, ReadingCase{u"-0", 0.0, 0.0, 0},
                    ReadingCase{u"1A", 1.0, kFails, kFails}, ReadingCase{u"1.", 1.0, 1.0, 10'000},
                    ReadingCase{u".5", 0.5, 0.5, 5'000}, ReadingCase{u"-.5", -0.5, -0.5, -5'000},
                    ReadingCase{u"007", 7.0, 7.0, 70'000}, ReadingCase{u"2.5", 2.5, 2.5, 25'000},
                    ReadingCase{u"1e5", 1e5, 1e5, 1'000'000'000}, ReadingCase{u"1E+5", 1e5, 1e5, 1'000'000'000},
                    ReadingCase{u"1E-2", 0.01, 0.01, 100}, ReadingCase{u"0.1E1", 1.0, 1.0, 10'000},
                    ReadingCase{u"100e-2", 1.0, 1.0, 10'000}, ReadingCase{u"1e", 1.0, kFails, kFails},
                    ReadingCase{u"1e+", 1.0, kFails, kFails}, ReadingCase{u"1e5.5", 1e5, kFails, kFails},
                    ReadingCase{u"--1", 0.0, kFails, kFails}, ReadingCase{u"1.2.3", 1.2, kFails, kFails},
                    ReadingCase{u"5-3", 5.0, kFails, kFails}, ReadingCase{u" 1", 0.0, kFails, kFails},
                    ReadingCase{u"1 ", 1.0, kFails, kFails}, ReadingCase{u"+1", 0.0, kFails, kFails},
                    ReadingCase{u"FF", 0.0, kFails, kFails}, ReadingCase{u"abc", 0.0, kFails, kFails},
                    ReadingCase{u"\u0661", 0.0, kFails, kFails},  // an Arabic-Indic digit is no digit here
                    ReadingCase{std::u16string(kBanner), 0.0, kFails, kFails},
                    // Beyond the double range a reading fails; below it the value is zero.
                    ReadingCase{u"1E400", kFails, kFails, kFails}, ReadingCase{u"-1E400", kFails, kFails, kFails},
                    ReadingCase{u"1E-400", 0.0, 0.0, 0}, ReadingCase{u"1E99999999999999999999", kFails, kFails, kFails},
                    ReadingCase{u"1E-99999999999999999999", 0.0, 0.0, 0},
                    ReadingCase{u"0E99999999999999999999", 0.0, 0.0, 0},
                    ReadingCase{std::u16string(400, u'9'), kFails, kFails, kFails},
                    ReadingCase{Repeat(u"1234567890", 10'000), kFails, kFails, kFails},
                    ReadingCase{u"1" + std::u16string(400, u'0') + u"E-400", 1.0, 1.0, 10'000},
                    ReadingCase{u"0." + std::u16string(400, u'0') + u"1E+401", 1.0, 1.0, 10'000},
                    ReadingCase{u"0." + std::u16string(99'997, u'0') + u"1", 0.0, 0.0, 0},
                    ReadingCase{u"0.5" + std::u16string(99'997, u'0'), 0.5, 0.5, 5'000},
                    // A short decimal is read with one power of ten, which goes up to 10^22.
                    ReadingCase{u"0.0000000000000000000001", 1e-22, 1e-22, 0},
                    ReadingCase{u"-0.00000000000000000000001", -1e-23, -1e-23, 0},
                    ReadingCase{u"1.0000000000000000000000", 1.0, 1.0, 10'000},
                    // Currency rounds the decimal digits themselves to four places, ties to even.
                    ReadingCase{u"0.00005", 0.00005, 0.00005, 0}, ReadingCase{u"0.00015", 0.00015, 0.00015, 2},
                    ReadingCase{u"-0.00015", -0.00015, -0.00015, -2},
                    ReadingCase{u"0.000050000001", 0.000050000001, 0.000050000001, 1},
                    ReadingCase{u"0.00005" + std::u16string(99'990, u'0') + u"1", 0.00005, 0.00005, 1},
                    // As a double this is 5E-05 and would round up; the digits say below half a tick.
                    ReadingCase{u"0.0000499999999999999999", 0.00005, 0.00005, 0},
                    // A tie at the fourth place that a digit beyond the 21st breaks.
                    ReadingCase{u"0.0002500000000000000000001", 0.00025, 0.00025, 3},
                    ReadingCase{u"-2.5" + std::u16string(30, u'0') + u"1E-4", -0.00025, -0.00025, -3},
                    ReadingCase{u"123456789012345.6789", 123456789012345.6789, 123456789012345.6789,
                                1234567890123456789},
                    ReadingCase{u"922337203685477.5807", 922337203685477.5807, 922337203685477.5807, INT64_MAX},
                    ReadingCase{u"922337203685477.58074", 922337203685477.58074, 922337203685477.58074, INT64_MAX},
                    ReadingCase{u"922337203685477.58075", 922337203685477.58075, 922337203685477.58075, kFails},
                    ReadingCase{u"922337203685477.5808", 922337203685477.5808, 922337203685477.5808, kFails},
                    ReadingCase{u"-922337203685477.5808", -922337203685477.5808, -922337203685477.5808, INT64_MIN},
                    ReadingCase{u"-922337203685477.58085", -922337203685477.58085, -922337203685477.58085, INT64_MIN},
                    ReadingCase{u"-922337203685477.5809", -922337203685477.5809, -922337203685477.5809, kFails},
                    ReadingCase{u"9.22337203685477E14", 9.22337203685477E14, 9.22337203685477E14, 9223372036854770000},
                    ReadingCase{u"1E15", 1E15, 1E15, kFails}));

// ---------------------------------------------------------------------------
// Writing text.

struct DoubleTextCase {
    double value;
    std::u16string text;
};

TEST(DoubleToText, WritesTheNumberTextForm) {
    const DoubleTextCase rows[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {1e-200 * 1e-200, u"0"},
        {-1e-200 * 1e-200, u"0"},
        {2.0, u"2"},
        {-2.5, u"-2.5"},
        {0.5, u"0.5"},
        {-0.5, u"-0.5"},
        {0.1, u"0.1"},
        {0.1 + 0.2, u"0.3"},
        {100.0, u"100"},
        {123456.789, u"123456.789"},
        {1.0 / 3, u"0.333333333333333"},
        {-1.0 / 3, u"-0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {0.0001, u"0.0001"},
        {0.00012345, u"0.00012345"},
        {9.999999999999999e-05, u"0.0001"},  // rounds up into plain digits
        {0.00001, u"1E-05"},
        {1.5e-7, u"1.5E-07"},
        {1e-10, u"1E-10"},
        {-2.5e-99, u"-2.5E-99"},
        {-1e-300, u"-1E-300"},
        {kSmallestSubnormal, u"4.94065645841247E-324"},
        {1e14, u"100000000000000"},
        {999999999999999.0, u"999999999999999"},
        {-999999999999999.0, u"-999999999999999"},
        {-7.0, u"-7"},
        {1e15, u"1E+15"},
        {-1e15, u"-1E+15"},
        {1e16, u"1E+16"},
        {1e99, u"1E+99"},
        {1.5e300, u"1.5E+300"},
        {123456789012345678.0, u"1.23456789012346E+17"},
        // Rounded up it would lie beyond the largest double and not read back.
        {kMaxDouble, u"1.79769313486231E+308"},
        {-kMaxDouble, u"-1.79769313486231E+308"},
        // Short digits in the largest decade: the check above must not read before the text.
        {1e308, u"1E+308"},
        {-1.5e308, u"-1.5E+308"},
        // Exact ties at the fifteenth digit go to the even digit.
        {999999999999998.5, u"999999999999998"},
        {999999999999999.5, u"1E+15"},
        {1000000000000005.0, u"1E+15"},
        {1000000000000015.0, u"1.00000000000002E+15"},
        {1000000000000025.0, u"1.00000000000002E+15"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(ToUtf8(DoubleToText(value)), ToUtf8(text)) << "value " << value;
    }
}

struct CurrencyTextCase {
    std::int64_t ticks;
    std::u16string text;
};

TEST(CurrencyToText, WritesExactDigitsWithoutTrailingZeros) {
    const CurrencyTextCase rows[] = {
        {0, u"0"},
        {10'000, u"1"},
        {120'000, u"12"},
        {25'000, u"2.5"},
        {5'000, u"0.5"},
        {-5'000, u"-0.5"},
        {1'000, u"0.1"},
        {12'345, u"1.2345"},
        {1, u"0.0001"},
        {-1, u"-0.0001"},
        {INT64_MAX, u"922337203685477.5807"},
        {INT64_MIN, u"-922337203685477.5808"},
    };
    for (const auto& [ticks, text] : rows) {
        EXPECT_EQ(ToUtf8(CurrencyToText(Currency::fromTicks(ticks))), ToUtf8(text)) << ticks << " ticks";
    }
}

// ---------------------------------------------------------------------------
// Between the two number types.

struct DoubleToCurrencyCase {
    double value;
    std::optional<std::int64_t> ticks;
};

TEST(DoubleToCurrency, RoundsTheExactValueToATick) {
    const double largestBelowMax = 922337203685477.5;  // the next double up is .625
    const DoubleToCurrencyCase rows[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.5, 25'000},
        {0.00004, 0},
        {0.00006, 1},
        {-0.00006, -1},
        {0.00005, 1},  // the double lies just above half a tick
        // Exactly half a tick in binary too: ties go to the even tick.
        {0.03125, 312},
        {0.09375, 938},
        {-0.03125, -312},
        {kSmallestSubnormal, 0},
        {1e-300, 0},
        // Beyond 2^53 ticks a product with 10,000 in doubles is no longer exact.
        {562949953421312.125, 5629499534213121250},
        {largestBelowMax, 9223372036854775000},
        {std::nextafter(largestBelowMax, kMaxDouble), kFails},
        {-largestBelowMax, -9223372036854775000},
        {std::nextafter(-largestBelowMax, -kMaxDouble), kFails},
        {1e15, kFails},
        {-1e15, kFails},
        {kMaxDouble, kFails},
    };
    for (const auto& [value, ticks] : rows) {
        const auto currency = Attempt(DoubleToCurrency, value);
        EXPECT_EQ(currency ? std::optional(currency->ticks) : std::nullopt, ticks) << "value " << value;
    }
}

TEST(CurrencyToDouble, GivesTheNearestDouble) {
    // Each literal is the double nearest to its decimal value.
    const struct {
        Currency value;
        double nearest;
    } rows[] = {
        {Cy(u"2.5"), 2.5},
        {Cy(u"0.0001"), 0.0001},
        {Cy(u"-0.3333"), -0.3333},
        {Currency{}, 0.0},
        {kCurrencyMax, 922337203685477.625},
        {kCurrencyMin, -922337203685477.625},
        {Cy(u"123456789012345.6789"), 123456789012345.6789},
        // Around 2^53 ten-thousandths, where a tick count stops being exact as a double.
        {Cy(u"900719925474.0992"), 900719925474.0992},
        {Cy(u"900719925474.0993"), 900719925474.0993},
        {Cy(u"900719925474.0995"), 900719925474.0995},
        {Cy(u"-900719925474.0995"), -900719925474.0995},
        {Cy(u"1801439850948.1983"), 1801439850948.1983},
    };
    for (const auto& [value, nearest] : rows) {
        EXPECT_EQ(CurrencyToDouble(value), nearest) << ToUtf8(CurrencyToText(value));
    }
}

// ---------------------------------------------------------------------------
// Currency arithmetic: exact, or a failure outside the range.

struct ArithmeticCase {
    Currency a;
    char op;
    Currency b;
    std::optional<Currency> result;
};

TEST(CurrencyArithmetic, IsExactAndFailsOutsideTheRange) {
    const Currency tick = Currency::fromTicks(1);
    const ArithmeticCase rows[] = {
        {Cy(u"0.1"), '+', Cy(u"0.2"), Cy(u"0.3")},
        {Cy(u"922337203685477"), '+', Cy(u"1"), kFails},
        {Cy(u"922337203685476"), '+', Cy(u"1"), Cy(u"922337203685477")},
        {kCurrencyMax, '+', tick, kFails},
        {kCurrencyMin, '+', Cy(u"-0.0001"), kFails},
        {kCurrencyMin, '+', kCurrencyMax, Cy(u"-0.0001")},
        {Cy(u"0.3"), '-', Cy(u"0.1"), Cy(u"0.2")},
        {kCurrencyMax, '-', Cy(u"-0.0001"), kFails},
        {kCurrencyMin, '-', tick, kFails},
        {Currency{}, '-', kCurrencyMin, kFails},
        {Currency{}, '-', kCurrencyMax, Cy(u"-922337203685477.5807")},
        {Cy(u"2.5"), '*', Cy(u"2.5"), Cy(u"6.25")},
        {Cy(u"0.1234"), '*', Cy(u"0.1"), Cy(u"0.0123")},
        // Half a tick goes to the even tick.
        {tick, '*', Cy(u"0.5"), Currency{}},
        {Cy(u"0.0003"), '*', Cy(u"0.5"), Cy(u"0.0002")},
        {Cy(u"0.0005"), '*', Cy(u"0.5"), Cy(u"0.0002")},
        {Cy(u"-0.0003"), '*', Cy(u"0.5"), Cy(u"-0.0002")},
        // The product of the tick counts leaves 64 bits, the result does not.
        {Cy(u"100000000000"), '*', Cy(u"1000"), Cy(u"100000000000000")},
        {kCurrencyMax, '*', Cy(u"1"), kCurrencyMax},
        {kCurrencyMin, '*', Cy(u"1"), kCurrencyMin},
        {kCurrencyMin, '*', Cy(u"-1"), kFails},
        {kCurrencyMax, '*', Cy(u"2"), kFails},
        {Cy(u"-100000000"), '*', Cy(u"10000000"), kFails},
    };
    auto apply = [](Currency a, char op, Currency b) { return op == '+' ? a + b : op == '-' ? a - b : a * b; };
    for (const auto& [a, op, b, result] : rows) {
        EXPECT_EQ(Attempt(apply, a, op, b), result)
            << ToUtf8(CurrencyToText(a)) << ' ' << op << ' ' << ToUtf8(CurrencyToText(b));
    }
}

// ---------------------------------------------------------------------------
// The checked double operations: no infinity or NaN ever comes out, underflow passes.

struct CheckedCase {
    const char* what;
    std::function<double()> operation;
    std::optional<double> result;
};

TEST(CheckedOperations, FailInsteadOfGivingAnInfinityOrANaN) {
    const CheckedCase rows[] = {
        {"1 / 0", [] { return CheckedQuotient(1, 0); }, kFails},
        {"-1 / 0", [] { return CheckedQuotient(-1, 0); }, kFails},
        {"1 / -0", [] { return CheckedQuotient(1, -0.0); }, kFails},
        {"0 / 0", [] { return CheckedQuotient(0, 0); }, kFails},
        {"6 / 3", [] { return CheckedQuotient(6, 3); }, 2.0},
        {"1E308 / 1E-10", [] { return CheckedQuotient(1e308, 1e-10); }, kFails},
        {"1E-300 / 1E300", [] { return CheckedQuotient(1e-300, 1e300); }, 0.0},
        {"1E-200 * 1E-200", [] { return CheckedProduct(1e-200, 1e-200); }, 0.0},
        {"1E200 * 1E200", [] { return CheckedProduct(1e200, 1e200); }, kFails},
        {"-1E200 * 1E200", [] { return CheckedProduct(-1e200, 1e200); }, kFails},
        {"2.5 * -1", [] { return CheckedProduct(2.5, -1); }, -2.5},
        {"2 ^ 10", [] { return CheckedPower(2, 10); }, 1024.0},
        {"-2 ^ 3", [] { return CheckedPower(-2, 3); }, -8.0},
        {"0 ^ 0", [] { return CheckedPower(0, 0); }, 1.0},
        {"2 ^ -1074", [] { return CheckedPower(2, -1074); }, kSmallestSubnormal},
        {"2 ^ -1080", [] { return CheckedPower(2, -1080); }, 0.0},
        {"-8 ^ 0.5", [] { return CheckedPower(-8, 0.5); }, kFails},
        {"-8 ^ (1/3)", [] { return CheckedPower(-8, 1.0 / 3); }, kFails},
        {"0 ^ -1", [] { return CheckedPower(0, -1); }, kFails},
        {"10 ^ 400", [] { return CheckedPower(10, 400); }, kFails},
        {"Sqr 16", [] { return CheckedSquareRoot(16); }, 4.0},
        {"Sqr 0", [] { return CheckedSquareRoot(0); }, 0.0},
        {"Sqr -0", [] { return CheckedSquareRoot(-0.0); }, 0.0},
        {"Sqr -1", [] { return CheckedSquareRoot(-1); }, kFails},
    };
    for (const auto& [what, operation, result] : rows) {
        EXPECT_EQ(Attempt(operation), result) << what;
    }
}

// ---------------------------------------------------------------------------
// Properties over many values. Raw engine output keeps the values the same on
// every standard library; the seeds are fixed so a failure can be replayed.

constexpr int kSamples = 5'000;

// Finite doubles of every magnitude, from random bit patterns.
double RandomFiniteDouble(std::mt19937_64& random) {
    for (;;) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) return value;
    }
}

// value rounded to the 15 significant digits that DoubleToText shows.
double RoundedTo15Digits(double value) {
    std::array<char, 32> text;
    const auto end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    std::from_chars(text.data(), end, rounded);
    return rounded;
}

int SignificantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find('E'));
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return 0;
    int count = 0;
    for (std::size_t i = first; i < mantissa.size(); ++i) count += mantissa[i] != '.';
    return count;
}

TEST(DoubleToTextProperty, ReadsBackAsTheValueRoundedToTheDigitsShown) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < kSamples; ++i) {
        const double value = RandomFiniteDouble(random);
        const std::u16string text = DoubleToText(value);
        const std::string shown = ToUtf8(text);
        ASSERT_TRUE(HasNumberSyntax(shown)) << shown;
        EXPECT_LE(SignificantDigits(shown), 15) << shown;
        const std::string mantissa = shown.substr(0, shown.find('E'));
        EXPECT_FALSE(mantissa.find('.') != std::string::npos && mantissa.back() == '0') << shown;
        EXPECT_EQ(TextToDouble(text), RoundedTo15Digits(value)) << shown;
    }
}

// Typed decimals of 1 to 22 digits, the point anywhere: the engine's short reading
// handles some of them itself, and each must give the nearest double all the same.
TEST(TextToDoubleProperty, TypedDecimalsReadAsTheNearestDouble) {
    std::mt19937_64 random(9914);
    for (int i = 0; i < 4 * kSamples; ++i) {
        const int digits = 1 + static_cast<int>(random() % 22);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % (digits + 1));  // digits before it; digits: none
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double nearest = 0;
        std::from_chars(text.data(), text.data() + text.size(), nearest);
        EXPECT_EQ(TextToDouble(FromUtf8(text)), nearest) << text;
    }
}

TEST(CurrencyToTextProperty, ReadsBackExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < kSamples; ++i) {
        // Half over the whole range, half small amounts with few digits.
        const std::uint64_t bits = random();
        const auto ticks = static_cast<std::int64_t>(i % 2 ? bits : bits % 2'000'000) - (i % 2 ? 0 : 1'000'000);
        const Currency value = Currency::fromTicks(ticks);
        const std::u16string text = CurrencyToText(value);
        ASSERT_TRUE(HasNumberSyntax(ToUtf8(text))) << ToUtf8(text);
        EXPECT_EQ(TextToCurrency(text), value) << ToUtf8(text);
    }
}

// Two independent roundings of the same exact value: the double's binary digits,
// and its full decimal expansion read as text.
TEST(DoubleToCurrencyProperty, AgreesWithReadingTheExactDecimalExpansion) {
    std::mt19937_64 random(42);
    std::array<char, 1200> exact;
    for (int i = 0; i < kSamples; ++i) {
        const double fraction = static_cast<double>(random() >> 11) / 9007199254740992.0;  // [0, 1)
        const int exponent = static_cast<int>(random() % 70) - 20;                         // up to 2^49
        const double value = std::ldexp(1 + fraction, exponent) * (random() % 2 ? 1 : -1);
        const auto end = std::to_chars(exact.begin(), exact.end(), value, std::chars_format::fixed, 1100).ptr;
        const std::u16string text(exact.data(), end);
        EXPECT_EQ(Attempt(DoubleToCurrency, value), Attempt(TextToCurrency, text)) << ToUtf8(text.substr(0, 40));
    }
}

// LeadingNumber reads the longest prefix with the number syntax; the strict
// readings accept exactly the texts that have it.
TEST(LeadingNumberProperty, ReadsTheLongestPrefixThatTheStrictReadingAccepts) {
    std::mt19937_64 random(1);
    const std::string alphabet = "0123456789012345.-eE+ A";
    for (int i = 0; i < kSamples; ++i) {
        std::string text(random() % 12, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const std::u16string wide = FromUtf8(text);

        std::size_t prefix = text.size();
        while (prefix > 0 && !HasNumberSyntax(text.substr(0, prefix))) --prefix;
        const auto expected = prefix == 0 ? std::optional(0.0) : Attempt(TextToDouble, wide.substr(0, prefix));
        EXPECT_EQ(Attempt(LeadingNumber, wide), expected) << '"' << text << '"';

        const bool whole = prefix == text.size() && prefix > 0;
        const auto strict = Attempt(TextToDouble, wide);
        EXPECT_EQ(strict, whole ? expected : std::nullopt) << '"' << text << '"';
        const bool inCurrencyRange = strict && std::abs(*strict) < 9e14;
        if (!whole || inCurrencyRange) {
            EXPECT_EQ(Attempt(TextToCurrency, wide).has_value(), whole) << '"' << text << '"';
        }
    }
}

}  // namespace
}  // namespace calc
