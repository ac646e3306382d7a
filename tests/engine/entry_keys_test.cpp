// The entry keys as transitions of the whole state: from a given state, one key,
// and every member afterwards. The traces show the displays of typed sequences;
// these rows show which members a key leaves alone, which the traces cannot.

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

// It must differ from kDivMessageEnglish, or a key that resets the message would go unnoticed and
// the start-up test below would prove nothing.
constexpr std::u16string_view kPersianDivMessage = u"تقسيم بر صفر اشتباه است";

// A state in the middle of a calculation: both operands stored, "+" pending, the
// message in Persian, so that a key touching any member it should not shows up.
CalcState Busy(std::u16string display, std::u16string op_value, std::u16string dot_state) {
    // The operands 3 and 4 are nonzero and unequal, so clearing or swapping them breaks the
    // comparison. Designated initializers have to follow the order in which CalcState declares its
    // members.
    return CalcState{.Display = std::move(display),
                     .First_value = TextToCurrency(u"3"),
                     .Second_value = TextToCurrency(u"4"),
                     .Op_value = std::move(op_value),
                     .Op_pending = u"+",
                     .Dot_state = std::move(dot_state),
                     .Div_message = std::u16string(kPersianDivMessage)};
}

// What "Cel" leaves: the initial values, the point allowed by "Cel", the language kept.
CalcState Cleared(std::u16string_view div_message) {
    // Display, operands and operators come from the defaults of CalcState, so a changed default
    // changes this expectation too.
    CalcState state;
    // In the rows below an empty Dot_state means the point is refused, and other text, such as
    // "Cel" or "+", allows it.
    state.Dot_state = u"Cel";
    state.Div_message = div_message;
    return state;
}

// One key press with the complete state on both sides, so a row also states what the key must
// leave alone.
struct Transition {
    const char* what;
    CalcState before;
    Key key;
    CalcState after;  // the same as before when the key fails
    // The expected return value of press. A refused key still completes: Zero on "0" changes
    // nothing and gives true, while Sign on "1A" gives false.
    bool completes;
};

// GoogleTest finds this overload through the row's namespace; without it a failure would show the
// row as raw bytes.
void PrintTo(const Transition& row, std::ostream* out) { *out << row.what; }

class EntryKey : public testing::TestWithParam<Transition> {};

TEST_P(EntryKey, ChangesOnlyWhatItShould) {
    const Transition& row = GetParam();
    // The parameter is const and press changes the state in place, so the key works on a copy.
    CalcState state = row.before;
    RecordingMessages messages;
    EXPECT_EQ(press(state, row.key, messages), row.completes);
    // This runs for failing keys as well, so a key that gives up halfway must not leave a partly
    // changed state.
    EXPECT_EQ(state, row.after);
    EXPECT_TRUE(messages.shown.empty());
}

// Busy takes display, operator mark and point state in that order. With "12" shown, Digit3 gives
// "123" when the mark is empty, but "3" when it is "+", and the mark is then cleared. Each row
// carries its own starting state, so their order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Transitions, EntryKey,
    testing::Values(
        Transition{"a digit appends", Busy(u"12", u"", u"+"), Key::Digit3, Busy(u"123", u"", u"+"), true},
        Transition{"a digit after an operator mark starts a new number", Busy(u"12", u"+", u"+"), Key::Digit3,
                   Busy(u"3", u"", u"+"), true},
        Transition{"a digit after a mark on an empty display clears the mark", Busy(u"", u"+", u"+"), Key::Digit9,
                   Busy(u"9", u"", u"+"), true},
        Transition{"a zero is refused on exactly \"0\"", Busy(u"0", u"", u"+"), Key::Zero, Busy(u"0", u"", u"+"), true},
        Transition{"a zero is appended to \"0.\"", Busy(u"0.", u"", u""), Key::Zero, Busy(u"0.0", u"", u""), true},
        Transition{"a zero is appended to \"10\"", Busy(u"10", u"", u"+"), Key::Zero, Busy(u"100", u"", u"+"), true},
        Transition{"a zero after a mark replaces the \"0\" shown", Busy(u"0", u"+", u"+"), Key::Zero,
                   Busy(u"0", u"", u"+"), true},
        Transition{"the point appends and is then refused", Busy(u"12", u"", u"+"), Key::Point, Busy(u"12.", u"", u""),
                   true},
        Transition{"the point on an empty display writes \"0.\"", Busy(u"", u"", u"Cel"), Key::Point,
                   Busy(u"0.", u"", u""), true},
        Transition{"the point after a mark starts a new number", Busy(u"5", u"+", u"+"), Key::Point,
                   Busy(u"0.", u"", u""), true},
        Transition{"the point on an empty display leaves the mark set", Busy(u"", u"+", u"+"), Key::Point,
                   Busy(u"0.", u"+", u""), true},
        Transition{"a refused point still empties a display left by an operator", Busy(u"5", u"+", u""), Key::Point,
                   Busy(u"", u"", u""), true},
        Transition{"a refused point changes nothing while typing", Busy(u"1.2", u"", u""), Key::Point,
                   Busy(u"1.2", u"", u""), true},
        Transition{"Back Space keeps the point refused and the mark set", Busy(u"1.", u"+", u""), Key::BackSpace,
                   Busy(u"1", u"+", u""), true},
        Transition{"Back Space on an empty display", Busy(u"", u"+", u"+"), Key::BackSpace, Busy(u"", u"+", u"+"),
                   true},
        Transition{"the sign key rewrites the number and keeps the marks", Busy(u"1.", u"+", u""), Key::Sign,
                   Busy(u"-1", u"+", u""), true},
        Transition{"the sign key writes an exponent number in full", Busy(u"1e5", u"", u"+"), Key::Sign,
                   Busy(u"-100000", u"", u"+"), true},
        // 16 and 17 significant digits do not fit the exact short reading; the nearest double ends in ...874.
        Transition{"the sign key reads a long typed number as the nearest double",
                   Busy(u"9914.212036001875", u"", u"+"), Key::Sign, Busy(u"-9914.21203600187", u"", u"+"), true},
        Transition{"the sign key on \"-0\"", Busy(u"-0", u"", u"+"), Key::Sign, Busy(u"0", u"", u"+"), true},
        Transition{"the sign key on an empty display", Busy(u"", u"+", u"+"), Key::Sign, Busy(u"", u"+", u"+"), true},
        Transition{"the sign key fails on \"-\"", Busy(u"-", u"", u"+"), Key::Sign, Busy(u"-", u"", u"+"), false},
        Transition{"the sign key fails on \"1A\"", Busy(u"1A", u"", u"+"), Key::Sign, Busy(u"1A", u"", u"+"), false},
        Transition{"the sign key fails on 400 nines", Busy(std::u16string(400, u'9'), u"", u"+"), Key::Sign,
                   Busy(std::u16string(400, u'9'), u"", u"+"), false},
        Transition{"Cel clears all but the language", Busy(u"12.5", u"+", u""), Key::Cel, Cleared(kPersianDivMessage),
                   true}));

// Starts from a busy state, because on a default one a half that did nothing would pass too.
TEST(InitialState, TheTwoHalvesOfStartUpGiveTheDefaultState) {
    CalcState state = Busy(u"12", u"+", u"");
    InitialDivMessage(state);
    EXPECT_EQ(state.Div_message, kDivMessageEnglish);
    EXPECT_EQ(state.Display, u"12") << "the first half sets the message only";

    // The first half has just written the English text, so a different one is put back to reveal
    // whether InitialValues touches it.
    state.Div_message = kPersianDivMessage;
    InitialValues(state);
    EXPECT_EQ(state.Div_message, kPersianDivMessage) << "the second half leaves the message";
    state.Div_message = kDivMessageEnglish;
    // Passes only if InitialValues has reset the display, both operands, the operators and the
    // point state, and if the default message is the English one.
    EXPECT_EQ(state, CalcState{});
}

}  // namespace
}  // namespace calc
