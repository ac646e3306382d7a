// Displays that keys must survive: a number beyond the double range, the banner.
// Every key runs on each, from the initial state and with each operator pending;
// sanitizer builds turn any undefined behaviour into a failure here. The long
// typed numbers have their own table in tests/longdisplay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

// The keys that read the display as a number.
std::set<Key> EveryKeyThatCanFail() {
    std::set<Key> keys;
    for (const KeyInfo& info : kKeys) {
        if (!NeverFails(info.key)) keys.insert(info.key);
    }
    return keys;
}

struct BadDisplay {
    const char* what;
    std::u16string text;
    std::set<Key> failingFromTheStart;  // the keys that fail when nothing is pending
};

void PrintTo(const BadDisplay& row, std::ostream* out) { *out << row.what; }

// A key that writes a number writes the whole display, so the text of a NaN or an
// infinity would begin it; the rest of a long display is the text the key was given.
bool LooksLikeANumberGoneWrong(const std::u16string& display) {
    std::string start = ToUtf8(std::u16string_view(display).substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    return start.find("nan") != std::string::npos || start.find("inf") != std::string::npos;
}

class BadInput : public testing::TestWithParam<BadDisplay> {};

TEST_P(BadInput, EveryKeyFromTheInitialStateFailsCleanlyOrCompletes) {
    const BadDisplay& row = GetParam();
    CalcState before;
    before.Display = row.text;
    for (const KeyInfo& info : kKeys) {
        CalcState state = before;
        RecordingMessages messages;
        const bool completed = press(state, info.key, messages);
        EXPECT_EQ(completed, !row.failingFromTheStart.contains(info.key)) << info.caption;
        if (!completed) {
            EXPECT_EQ(state, before) << info.caption << ": nothing had changed before it failed";
        }
        EXPECT_FALSE(LooksLikeANumberGoneWrong(state.Display)) << info.caption;
    }
}

TEST_P(BadInput, EveryKeyWithEachOperatorPending) {
    const BadDisplay& row = GetParam();
    for (const char16_t* pending : {u"+", u"-", u"*", u"/", u"^", u"="}) {
        CalcState before;
        before.Display = row.text;
        before.First_value = TextToCurrency(u"7");
        before.Op_pending = pending;
        for (const KeyInfo& info : kKeys) {
            CalcState state = before;
            RecordingMessages messages;
            press(state, info.key, messages);
            EXPECT_FALSE(LooksLikeANumberGoneWrong(state.Display))
                << info.caption << " with \"" << ToUtf8(pending) << "\" pending";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, BadInput,
                         testing::Values(BadDisplay{"400 nines", std::u16string(400, u'9'), EveryKeyThatCanFail()},
                                         BadDisplay{
                                             "the banner", std::u16string(kBanner), {Key::Sign, Key::Sqr, Key::Log}}));

// The lookup finds a caption's place from its length and its first and last characters:
// a text that shares them with a caption is no key.
TEST(KeyFromCaption, FindsEachKeyByItsCaptionAndNothingElse) {
    for (const KeyInfo& info : kKeys) EXPECT_EQ(KeyFromCaption(info.caption), info.key) << info.caption;
    for (const std::string_view text : {"", "San", "Cxl", "Bxck Space", "+-", "Sqrr", "cel", "1 ", "\xff", "\x80"}) {
        EXPECT_EQ(KeyFromCaption(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace calc
