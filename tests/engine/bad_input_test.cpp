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

// Which keys fail is worked out here from the keys' rules, step by step, not taken from
// the engine's own tables.

// A display beyond the double range fails every reading of it as a number, the lenient
// one too, and every key but the five that work on the text alone reads it.
const std::set<Key> kEveryKeyThatReadsANumber = {
    Key::Sign,   Key::Add, Key::Subtract, Key::Multiply, Key::Divide, Key::Power, Key::Sqr,
    Key::Equals, Key::Sin, Key::Cos,      Key::Tan,      Key::Arc,    Key::Log,   Key::Exp,
    Key::Int,    Key::Abs, Key::Rond,     Key::Hex,      Key::Oct,    Key::CDec,
};

// With 7 stored and an operator pending, the keys that fail.
struct Pending {
    std::u16string op;
    std::set<Key> failing;
};

struct BadDisplay {
    const char* what;
    std::u16string text;
    std::set<Key> failingFromTheStart;  // nothing pending, nothing stored
    std::vector<Pending> failingWithPending;
};

void PrintTo(const BadDisplay& row, std::ostream* out) { *out << row.what; }

// The banner is no number, so the strict readings fail and the lenient one gives 0.
// "+/-" and the root read it strictly, "Log" fails on 0, and "=" never fails: it reads
// 0 leniently, and 7 + 0, 7 - 0, 7 * 0, 7 ^ 0 and the message of 7 / 0 all complete.
// Each pending step reads it strictly but "+", which gives 7 + 0; the "^" key's "/"
// step reads it leniently and divides 7 by 0, which fails. The own step of "_" reads
// it leniently, the own steps of "*", "/" and "^" strictly; after "=" no own step runs.
const std::set<Key> kBannerFails = {Key::Sign, Key::Sqr, Key::Log};
const std::set<Key> kBannerFailsAfterAPendingStrictStep = {
    Key::Sign, Key::Log, Key::Add, Key::Multiply, Key::Divide, Key::Power, Key::Sqr,
};
const std::set<Key> kBannerFailsAfterAnyStep = {
    Key::Sign, Key::Log, Key::Add, Key::Subtract, Key::Multiply, Key::Divide, Key::Power, Key::Sqr,
};

const BadDisplay kBadDisplays[] = {
    {"400 nines",
     std::u16string(400, u'9'),
     kEveryKeyThatReadsANumber,
     {{u"+", kEveryKeyThatReadsANumber},
      {u"-", kEveryKeyThatReadsANumber},
      {u"*", kEveryKeyThatReadsANumber},
      {u"/", kEveryKeyThatReadsANumber},
      {u"^", kEveryKeyThatReadsANumber},
      {u"=", kEveryKeyThatReadsANumber}}},
    {"the banner",
     std::u16string(kBanner),
     kBannerFails,
     {{u"+", {Key::Sign, Key::Log}},
      {u"-", kBannerFailsAfterAPendingStrictStep},
      {u"*", kBannerFailsAfterAnyStep},
      {u"/", kBannerFailsAfterAnyStep},
      {u"^", kBannerFailsAfterAnyStep},
      {u"=", kBannerFails}}},
};

// A key that writes a number writes the whole display, so the text of a NaN or an
// infinity would begin it; the rest of a long display is the text the key was given.
bool LooksLikeANumberGoneWrong(const std::u16string& display) {
    std::string start = ToUtf8(std::u16string_view(display).substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    return start.find("nan") != std::string::npos || start.find("inf") != std::string::npos;
}

// Every key on the state: it fails exactly when expected, and a failed key has changed
// nothing, since on these displays every failing step comes before any write.
void PressEveryKey(const CalcState& before, const std::set<Key>& failing, const std::string& where) {
    for (const KeyInfo& info : kKeys) {
        CalcState state = before;
        RecordingMessages messages;
        const bool completed = press(state, info.key, messages);
        EXPECT_EQ(completed, !failing.contains(info.key)) << info.caption << where << ": whether it completes";
        if (!completed) {
            EXPECT_EQ(state, before) << info.caption << where << ": nothing had changed before it failed";
        }
        EXPECT_FALSE(LooksLikeANumberGoneWrong(state.Display)) << info.caption << where;
    }
}

class BadInput : public testing::TestWithParam<BadDisplay> {};

TEST_P(BadInput, EveryKeyFromTheInitialState) {
    CalcState before;
    before.Display = GetParam().text;
    PressEveryKey(before, GetParam().failingFromTheStart, "");
}

TEST_P(BadInput, EveryKeyWithSevenStoredAndEachOperatorPending) {
    for (const Pending& pending : GetParam().failingWithPending) {
        CalcState before;
        before.Display = GetParam().text;
        before.First_value = TextToCurrency(u"7");
        before.Op_pending = pending.op;
        PressEveryKey(before, pending.failing, " with \"" + ToUtf8(pending.op) + "\" pending");
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, BadInput, testing::ValuesIn(kBadDisplays));

// Only a whole caption is a key: a text that shares its length, its first or its last
// characters with a caption, or differs in case, is none.
TEST(KeyFromCaption, FindsEachKeyByItsCaptionAndNothingElse) {
    for (const KeyInfo& info : kKeys) EXPECT_EQ(KeyFromCaption(info.caption), info.key) << info.caption;
    for (const std::string_view text : {"", "San", "Cxl", "Bxck Space", "+-", "Sqrr", "cel", "1 ", "\xff", "\x80"}) {
        EXPECT_EQ(KeyFromCaption(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace calc
