#pragma once
// The texts that the View menu's language item switches between English and
// Persian, one table per kind of text, each row in the order the switch sets it.
// The Persian letters yeh and keheh are the Arabic ones (U+064A, U+06A9).

#include <array>
#include <string_view>

namespace ui {

struct Translation {
    std::string_view name;  // the menu item or key that shows the text
    std::u16string_view english;
    std::u16string_view persian;
};

// The caption of "Lang" while the Persian texts are shown: the only record of the
// current language.
extern const std::u16string_view kPersianLangCaption;

extern const std::array<Translation, 10> kMenuCaptions;
// English has no tool tips: every row's English text is "".
extern const std::array<Translation, 23> kKeyToolTips;
// The division-by-zero message of the operator keys.
extern const Translation kDivMessage;

}  // namespace ui
