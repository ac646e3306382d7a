// The page's own tests beside the window suite. A display longer than T1 shows its
// end, where the digits being typed are; a display of a million characters shows its
// end after an ellipsis, so that the browser lays out a short line, and the page goes
// on answering. Those digits go through the engine's keys on the page's own state,
// since a million clicks would each copy the whole display; only the keys after them
// are clicked, on the page's elements.

#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

using emscripten::val;

constexpr std::size_t kLength = 1'000'000;

// What T1 holds of a display of nines that ends in `end`: an ellipsis, then the
// display's last 1023 characters.
std::string EllipsisNinesThen(std::string_view end) {
    return "\u2026" + std::string(1023 - end.size(), '9') + std::string(end);
}

val T1() { return val::global("document").call<val>("getElementById", std::string("T1")); }

class WebLongDisplay : public WindowTest {
protected:
    // The length of the state's display: the display itself would print a million
    // characters on a failure.
    std::size_t length() const { return form_->state().Display.size(); }

    // The box shows the end of its text, where the digits being typed are.
    static void expectEndInSight() {
        const val t1 = T1();
        EXPECT_GE(t1["scrollLeft"].as<int>() + t1["clientWidth"].as<int>(), t1["scrollWidth"].as<int>())
            << "the end of the text is right of the box";
    }
    static bool overflows() { return T1()["scrollWidth"].as<int>() > T1()["clientWidth"].as<int>(); }
};

TEST_F(WebLongDisplay, ThirtyDigitsShowTheirEndAfterEveryKey) {
    const std::string digits = "123456789012345678901234567890";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "after " << i + 1 << " digits");
        click({digits.substr(i, 1)});
        expectEndInSight();
    }
    EXPECT_EQ(displayText(), digits);
    EXPECT_TRUE(overflows()) << "the first digits are out of sight";
}

TEST_F(WebLongDisplay, AMillionCharactersShownAndThePageGoesOn) {
    // The page offers its state read-only; the state itself is not const.
    auto& state = const_cast<calc::CalcState&>(form_->state());
    calc::NoMessages none;
    for (std::size_t i = 1; i < kLength; ++i) calc::press(state, calc::Key::Digit9, none);
    click({"8"});
    ASSERT_EQ(length(), kLength);
    EXPECT_EQ(displayText(), EllipsisNinesThen("8"));
    EXPECT_TRUE(overflows());
    expectEndInSight();
    click({"5"});
    ASSERT_EQ(length(), kLength + 1);
    EXPECT_EQ(displayText(), EllipsisNinesThen("85"));
    expectEndInSight();

    // Keys that read the number fail on it and leave it shown.
    form_->choose("Sci");
    click({"Sqr", "Sin", "CDec", "+/-"});
    EXPECT_EQ(length(), kLength + 1);
    EXPECT_EQ(displayText(), EllipsisNinesThen("85"));
    EXPECT_EQ(form_->beeps(), 4);

    click({"Back Space"});
    EXPECT_EQ(length(), kLength);
    EXPECT_EQ(displayText(), EllipsisNinesThen("8"));
    expectEndInSight();
    form_->choose("Lang");
    EXPECT_EQ(U8(form_->menuCaption("Lang")), U8(MenuEntryNamed("Lang").captions[1]));
    EXPECT_EQ(displayText(), EllipsisNinesThen("8"));
    click({"Cel"});
    EXPECT_EQ(displayText(), "");
    click({"2"});
    EXPECT_EQ(displayText(), "2");
}

}  // namespace
}  // namespace windowsuite
