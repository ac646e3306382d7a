// What a text box holds of the display: up to 1024 characters the display whole;
// beyond, an ellipsis and the display's last 1023 characters.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "ui/display_text.h"

namespace {

// The digits 1 to 9 and 0 in turn, so that every place of a cut is told apart.
std::u16string Digits(std::size_t length) {
    std::u16string text;
    for (std::size_t i = 1; i <= length; ++i) text += static_cast<char16_t>(u'0' + i % 10);
    return text;
}

TEST(DisplayText, UpTo1024CharactersShowsWhole) {
    for (const std::size_t length : {0u, 1u, 30u, 1023u, 1024u}) {
        const std::u16string display = Digits(length);
        EXPECT_TRUE(ui::ShownDisplayText(display) == display) << length;
    }
}

TEST(DisplayText, LongerShowsAnEllipsisAndTheLast1023) {
    for (const std::size_t length : {1025u, 1026u, 5000u, 1'000'001u}) {
        SCOPED_TRACE(length);
        const std::u16string display = Digits(length);
        const std::u16string shown = ui::ShownDisplayText(display);
        ASSERT_EQ(shown.size(), 1024u);
        EXPECT_EQ(shown[0], u'\u2026');
        EXPECT_TRUE(shown.substr(1) == display.substr(length - 1023));
    }
    EXPECT_TRUE(ui::ShownDisplayText(u"1" + std::u16string(1024, u'9')) == u'\u2026' + std::u16string(1023, u'9'));
}

}  // namespace
