#pragma once
// The display's text as every front-end's text box shows it, handed to the views by
// the presenter. An edit box under Wine and a browser's text field both lay their
// line out in a time that grows with the square of its length (100,000 characters
// take 13 s a change under Wine), and a Qt line edit lays out its whole line at each
// repaint, so a longer display shows its end, the part a person reads, after an
// ellipsis. The display itself keeps every character; only what the box holds is cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

inline constexpr std::size_t kDisplayShownCharacters = 1024;
inline constexpr char16_t kDisplayCutMark = u'\u2026';  // the ellipsis

inline std::u16string ShownDisplayText(std::u16string_view display) {
    if (display.size() <= kDisplayShownCharacters) return std::u16string(display);
    return kDisplayCutMark + std::u16string(display.substr(display.size() - (kDisplayShownCharacters - 1)));
}

}  // namespace ui
