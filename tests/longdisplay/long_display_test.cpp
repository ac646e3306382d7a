// A display of a million characters, typed through the keys. The number lies far
// beyond the double range, so every key that reads it must fail cleanly, changing
// nothing, while the keys that work on the text alone go on working. A million
// zeros after the point read as zero.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "engine/step_failure.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

constexpr std::size_t kLength = 1'000'000;

CalcState Typed(const std::vector<Key>& keys, Key repeated, std::size_t times) {
    CalcState state;
    RecordingMessages messages;
    for (Key key : keys) press(state, key, messages);
    for (std::size_t i = 0; i < times; ++i) press(state, repeated, messages);
    return state;
}

// A million nines, typed once.
const std::u16string& MillionNines() {
    static const std::u16string nines = Typed({}, Key::Digit9, kLength).Display;
    return nines;
}

// The digit keys only append to an open entry, so the million nines typed once
// stand for those typed after any beginning.
CalcState NinesAfter(const std::vector<Key>& keys) {
    CalcState state = Typed(keys, Key::Digit9, 1);
    state.Display = MillionNines();
    return state;
}

// What an entry key does to a typed number that allows a point.
std::u16string AfterEntryKey(const std::u16string& display, Key key) {
    switch (key) {
    case Key::BackSpace: return display.substr(0, display.size() - 1);
    case Key::Cel: return u"";
    case Key::Point: return display + u".";
    default: return display + static_cast<char16_t>(Caption(key)[0]);  // a digit
    }
}

TEST(LongDisplay, TheConversionsRefuseANumberBeyondTheDoubleRange) {
    const std::u16string& nines = MillionNines();
    ASSERT_EQ(nines.size(), kLength);
    EXPECT_THROW(LeadingNumber(nines), StepFailure);
    EXPECT_THROW(TextToDouble(nines), StepFailure);
    EXPECT_THROW(TextToCurrency(nines), StepFailure);
}

struct Calculation {
    const char* name;
    std::vector<Key> before;  // the keys before the million nines
};

void PrintTo(const Calculation& calculation, std::ostream* out) { *out << calculation.name; }

class EveryKeyOnALongNumber : public testing::TestWithParam<Calculation> {};

TEST_P(EveryKeyOnALongNumber, FailsWithoutChangesOrWorksOnTheText) {
    const CalcState typed = NinesAfter(GetParam().before);
    for (const KeyInfo& info : kKeys) {
        SCOPED_TRACE(std::string(info.caption));
        CalcState state = typed;
        RecordingMessages messages;
        const bool completed = press(state, info.key, messages);
        EXPECT_TRUE(messages.shown.empty());
        if (NeverFails(info.key)) {
            EXPECT_TRUE(completed);
            EXPECT_TRUE(state.Display == AfterEntryKey(typed.Display, info.key));
        } else {
            EXPECT_FALSE(completed);
            EXPECT_TRUE(state == typed) << "a key that fails at its first reading changes nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LongDisplay, EveryKeyOnALongNumber,
                         testing::Values(Calculation{"NothingPending", {}}, Calculation{"Add", {Key::Digit2, Key::Add}},
                                         Calculation{"Subtract", {Key::Digit2, Key::Subtract}},
                                         Calculation{"Multiply", {Key::Digit2, Key::Multiply}},
                                         Calculation{"Divide", {Key::Digit2, Key::Divide}},
                                         Calculation{"Power", {Key::Digit2, Key::Power}},
                                         Calculation{"AfterEquals", {Key::Digit2, Key::Equals}}),
                         [](const testing::TestParamInfo<Calculation>& param) { return param.param.name; });

TEST(LongDisplay, AMillionZerosAfterThePointReadAsZero) {
    CalcState typed = Typed({Key::Point}, Key::Zero, kLength);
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
