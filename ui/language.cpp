#include "ui/language.h"

namespace ui {

namespace {

consteval const Texts& CaptionsOf(MenuRef entry) {
    for (const MenuCaption& caption : kMenuCaptions)
        if (caption.entry.index == entry.index) return caption.text;
    throw "the entry has no captions";
}

}  // namespace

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
