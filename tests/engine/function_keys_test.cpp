// The function keys on display texts that no key sequence writes exactly: the range
// edges of "Hex", "Oct", "CDec" and "Exp", and huge arguments of "Sin" and "Cos". Each key must write the display and
// nothing else, and leave everything as it was when it fails.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

struct FunctionCase {
    std::u16string display;
    Key key;
    std::optional<std::u16string> result;  // nullopt: the key fails
};

void PrintTo(const FunctionCase& row, std::ostream* out) {
    *out << Caption(row.key) << " of \"" << ToUtf8(row.display) << '"';
}

class FunctionKey : public testing::TestWithParam<FunctionCase> {};

TEST_P(FunctionKey, WritesTheDisplayOnly) {
    const FunctionCase& row = GetParam();
    // Mid-calculation, so that a key touching another member shows up.
    const CalcState before{.Display = row.display,
                           .First_value = TextToCurrency(u"3"),
                           .Second_value = TextToCurrency(u"4"),
                           .Op_value = u"",
                           .Op_pending = u"*",
                           .Dot_state = u"",
                           .Div_message = std::u16string(kDivMessageEnglish)};
    CalcState state = before;
    RecordingMessages messages;
    const bool completed = press(state, row.key, messages);

    CalcState expected = before;
    if (row.result) expected.Display = *row.result;
    EXPECT_EQ(completed, row.result.has_value());
    EXPECT_EQ(state, expected);
    EXPECT_TRUE(messages.shown.empty());
}

const std::u16string k28Places = u"0.000000000000000000000000000";  // one digit short of the last place

INSTANTIATE_TEST_SUITE_P(
    RangeEdges, FunctionKey,
    testing::Values(
        // Whole numbers are signed 64-bit; negative values are written in two's complement.
        FunctionCase{u"-9223372036854775808", Key::Hex, u"8000000000000000"},
        FunctionCase{u"-9223372036854775808", Key::Oct, u"1000000000000000000000"},
        FunctionCase{u"-9223372036854777856", Key::Hex, std::nullopt},             // the next double down
        FunctionCase{u"9223372036854774784", Key::Oct, u"777777777777777776000"},  // the last double below 2^63
        FunctionCase{u"9223372036854775808", Key::Hex, std::nullopt}, FunctionCase{u"1E+19", Key::Oct, std::nullopt},
        FunctionCase{u"0", Key::Hex, u"0"}, FunctionCase{u"1.5", Key::Hex, u"2"}, FunctionCase{u"0.5", Key::Hex, u"0"},
        FunctionCase{u"-0.5", Key::Hex, u"0"}, FunctionCase{u"-0.4", Key::Oct, u"0"},
        FunctionCase{u"255.5abc", Key::Hex, u"100"},
        // DECIMAL: 15 significant digits, at most 28 places, plain digits.
        FunctionCase{u"1.5E-28", Key::CDec, k28Places + u"2"}, FunctionCase{u"2.5E-28", Key::CDec, k28Places + u"2"},
        FunctionCase{u"-1E-30", Key::CDec, u"0"}, FunctionCase{u"-2.5", Key::CDec, u"-2.5"},
        FunctionCase{u"100", Key::CDec, u"100"}, FunctionCase{u"1.23456789012345678", Key::CDec, u"1.23456789012346"},
        FunctionCase{u"1E+28", Key::CDec, u"10000000000000000000000000000"},
        FunctionCase{u"-7.9228162514264E+28", Key::CDec, u"-79228162514264000000000000000"},
        FunctionCase{u"8E+28", Key::CDec, std::nullopt}, FunctionCase{u"1E400", Key::CDec, std::nullopt},
        FunctionCase{u"-8E+28", Key::CDec, std::nullopt}, FunctionCase{u"-1E+300", Key::CDec, std::nullopt},
        // The doubles' own limits.
        FunctionCase{u"709", Key::Exp, u"8.21840746155497E+307"}, FunctionCase{u"710", Key::Exp, std::nullopt},
        FunctionCase{u"-1", Key::Log, std::nullopt}, FunctionCase{u"1E400", Key::Sin, std::nullopt},
        FunctionCase{u"-0.4", Key::Rond, u"0"}, FunctionCase{u"-0.5", Key::Int, u"-1"},
        FunctionCase{u"-0", Key::Abs, u"0"}, FunctionCase{u"3.5abc", Key::Int, u"3"},
        FunctionCase{std::u16string(kBanner), Key::Cos, u"1"},
        // Large arguments, reduced with every digit of pi they need, the same on every system.
        FunctionCase{u"1.69006044395287E+81", Key::Cos, u"-0.85705447791758"},
        FunctionCase{u"63318754129", Key::Cos, u"0.949672807856617"},
        FunctionCase{u"1E+22", Key::Sin, u"-0.852200849767189"}));

}  // namespace
}  // namespace calc
