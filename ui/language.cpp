#include "ui/language.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ui {

namespace {

// A caption's bytes are taken for UTF-16 code units one by one, which holds for ASCII.
constexpr bool Ascii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
static_assert(std::ranges::all_of(kKeyControls, [](const KeyControl& control) { return Ascii(Caption(control)); }));

constexpr char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
constexpr bool IsLetter(char16_t c) { return Folded(c) >= u'a' && Folded(c) <= u'z'; }
// What a word is made of: ASCII letters and digits, and beyond ASCII (the Persian letters) everything.
constexpr bool InWord(char16_t c) { return IsLetter(c) || (c >= u'0' && c <= u'9') || c >= 0x80; }

// Whether a text says a caption as whole words, in any case: "Arc tangent" says
// "Arc", "Decimal" does not say "CDec", nor would "Sqrt" say "Sqr".
bool Says(std::u16string_view text, std::u16string_view caption) {
    const auto same = [](char16_t a, char16_t b) { return Folded(a) == Folded(b); };
    for (std::size_t at = 0; at + caption.size() <= text.size(); ++at) {
        const std::size_t end = at + caption.size();
        if (std::equal(caption.begin(), caption.end(), text.begin() + static_cast<std::ptrdiff_t>(at), same) &&
            (at == 0 || !InWord(text[at - 1])) && (end == text.size() || !InWord(text[end])))
            return true;
    }
    return false;
}

}  // namespace

std::u16string TextCharacters() {
    std::u16string characters;
    const auto add = [&](const Texts& texts) {
        for (const std::u16string_view text : texts.inLanguage) characters += text;
    };
    for (const MenuCaption& row : kMenuCaptions) add(row.text);
    for (const KeyToolTip& row : kKeyToolTips) add(row.text);
    for (const KeyName& row : kKeyNames) add(row.text);
    for (const Texts& texts : {kDisplayName, kClearEntryName, kDivMessage}) add(texts);
    // The iterator forms: clang 14 cannot instantiate libstdc++ 12's ranges::subrange, which
    // ranges::unique returns, and the fuzz preset builds this file with it.
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return characters;
}

std::u16string AccessibleName(const KeyControl& control, Language language) {
    const std::string_view caption = Caption(control);
    const std::u16string shown(caption.begin(), caption.end());
    std::u16string description(KeyDescription(control, language));
    if (std::ranges::none_of(shown, IsLetter) || Says(description, shown)) return description;
    return shown + u" (" + description + u")";
}

Language ShownLanguage(std::u16string_view langCaption) {
    constexpr const Texts& kLangCaptions = CaptionsOf("Lang");
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (kLangCaptions.inLanguage[i] == langCaption) return static_cast<Language>(i);
    return Language{};
}

Language NextLanguage(Language language) {
    return static_cast<Language>((static_cast<std::size_t>(language) + 1) % kLanguageCount);
}

}  // namespace ui
