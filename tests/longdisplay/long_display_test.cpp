// Displays of a hundred thousand and a million typed digits, with and without a
// point first. Without one the number lies far beyond the double range, so every
// key that reads it must fail cleanly, changing nothing, while the keys that work on
// the text alone go on working; with one, every key completes. A million zeros
// after the point read as zero.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "engine/step_failure.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

CalcState Typed(const std::vector<Key>& keys, Key repeated = Key::Digit1, std::size_t times = 0) {
    CalcState state;
    RecordingMessages messages;
    for (Key key : keys) press(state, key, messages);
    for (std::size_t i = 0; i < times; ++i) press(state, repeated, messages);
    return state;
}

struct LongNumber {
    const char* name;
    std::size_t digits;  // the digit keys 1 to 9 and 0 in turn
    bool point;          // typed first: the number is below 1 and reads
};

void PrintTo(const LongNumber& row, std::ostream* out) { *out << row.name; }

const LongNumber kLongNumbers[] = {
    {"HundredThousandDigits", 100'000, false},
    {"MillionDigits", 1'000'000, false},
    {"PointAndHundredThousandDigits", 100'000, true},
};

// The display after typing the row's keys, typed once per row.
const std::u16string& TypedNumber(const LongNumber& row) {
    static std::map<const LongNumber*, std::u16string> typed;
    auto [slot, fresh] = typed.try_emplace(&row);
    if (fresh) {
        CalcState state;
        RecordingMessages messages;
        if (row.point) press(state, Key::Point, messages);
        for (std::size_t i = 1; i <= row.digits; ++i) press(state, kDigitKeys[i % 10], messages);
        slot->second = std::move(state.Display);
    }
    return slot->second;
}

// The digit keys only append to an open entry, so the number typed once stands
// for the same keys typed after any beginning.
CalcState NumberAfter(const std::vector<Key>& keys, const LongNumber& row) {
    std::vector<Key> start = keys;
    if (row.point) start.push_back(Key::Point);
    start.push_back(Key::Digit1);
    CalcState state = Typed(start);
    state.Display = TypedNumber(row);
    return state;
}

// What an entry key does to a typed number.
std::u16string AfterEntryKey(const std::u16string& display, Key key, bool point) {
    switch (key) {
    case Key::BackSpace: return display.substr(0, display.size() - 1);
    case Key::Cel: return u"";
    case Key::Point: return point ? display : display + u".";          // a second point is refused
    default: return display + static_cast<char16_t>(Caption(key)[0]);  // a digit
    }
}

class LongNumberReading : public testing::TestWithParam<LongNumber> {};

// Without a point the number lies far beyond the double range; with one it is 0.1234567890...
TEST_P(LongNumberReading, FailsBeyondTheRangeOrReadsItsLeadingDigits) {
    const LongNumber& row = GetParam();
    const std::u16string& typed = TypedNumber(row);
    ASSERT_EQ(typed.size(), row.digits + (row.point ? 2 : 0));
    if (row.point) {
        EXPECT_EQ(LeadingNumber(typed), 0.123456789012345678);
        EXPECT_EQ(TextToDouble(typed), 0.123456789012345678);
        EXPECT_EQ(TextToCurrency(typed), Currency::fromTicks(1235));
    } else {
        EXPECT_THROW(LeadingNumber(typed), StepFailure);
        EXPECT_THROW(TextToDouble(typed), StepFailure);
        EXPECT_THROW(TextToCurrency(typed), StepFailure);
    }
}

INSTANTIATE_TEST_SUITE_P(LongDisplay, LongNumberReading, testing::ValuesIn(kLongNumbers),
                         [](const testing::TestParamInfo<LongNumber>& param) { return param.param.name; });

struct Calculation {
    const char* name;
    std::vector<Key> before;  // the keys before the long number
};

// By its name: GoogleTest would print the vector's bytes, so the test's name would change from run to run.
void PrintTo(const Calculation& row, std::ostream* out) { *out << row.name; }

const Calculation kCalculations[] = {
    {"NothingPending", {}},
    {"Add", {Key::Digit2, Key::Add}},
    {"Subtract", {Key::Digit2, Key::Subtract}},
    {"Multiply", {Key::Digit2, Key::Multiply}},
    {"Divide", {Key::Digit2, Key::Divide}},
    {"Power", {Key::Digit2, Key::Power}},
    {"AfterEquals", {Key::Digit2, Key::Equals}},
};

class EveryKeyOnALongNumber : public testing::TestWithParam<std::tuple<LongNumber, Calculation>> {};

// A key that reads a number beyond the range fails at its first reading and changes
// nothing; the keys that work on the text alone go on working.
TEST_P(EveryKeyOnALongNumber, FailsWithoutChangesOrCompletes) {
    const auto& [row, calculation] = GetParam();
    const CalcState typed = NumberAfter(calculation.before, row);
    for (const KeyInfo& info : kKeys) {
        SCOPED_TRACE(std::string(info.caption));
        CalcState state = typed;
        RecordingMessages messages;
        const bool completed = press(state, info.key, messages);
        EXPECT_TRUE(messages.shown.empty());
        if (NeverFails(info.key)) {
            EXPECT_TRUE(completed);
            EXPECT_TRUE(state.Display == AfterEntryKey(typed.Display, info.key, row.point));
        } else if (row.point) {
            EXPECT_TRUE(completed);
        } else {
            EXPECT_FALSE(completed);
            EXPECT_TRUE(state == typed) << "a key that fails at its first reading changes nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LongDisplay, EveryKeyOnALongNumber,
                         testing::Combine(testing::ValuesIn(kLongNumbers), testing::ValuesIn(kCalculations)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                         });

TEST(LongDisplay, AMillionZerosAfterThePointReadAsZero) {
    CalcState typed = Typed({Key::Point}, Key::Zero, 1'000'000);
    RecordingMessages messages;
    press(typed, Key::Digit1, messages);
    EXPECT_EQ(LeadingNumber(typed.Display), 0.0);
    EXPECT_EQ(TextToDouble(typed.Display), 0.0);
    EXPECT_TRUE(TextToCurrency(typed.Display).isZero());

    struct Row {
        Key key;
        std::u16string display;
    };
    const Row rows[] = {{Key::Sign, u"0"}, {Key::Cos, u"1"}, {Key::Exp, u"1"}, {Key::CDec, u"0"}, {Key::Hex, u"0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Caption(row.key)));
        CalcState state = typed;
        EXPECT_TRUE(press(state, row.key, messages));
        EXPECT_TRUE(state.Display == row.display);
    }
    CalcState state = typed;
    EXPECT_FALSE(press(state, Key::Log, messages)) << "the logarithm of zero";
    EXPECT_TRUE(state == typed);
}

}  // namespace
}  // namespace calc
