#include "ui/language.h"

#include <algorithm>

namespace ui {

namespace {

consteval const Texts& CaptionsOf(MenuRef entry) {
    for (const MenuCaption& caption : kMenuCaptions)
        if (caption.entry.index == entry.index) return caption.text;
    throw "the entry has no captions";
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
