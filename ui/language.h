#pragma once
// The texts that the View menu's language item switches, one column per language.
// A row names the menu entry or key that shows its text; the rows of each table are
// in the order the switch sets them. The Persian letters yeh and keheh are the
// Arabic ones (U+064A, U+06A9).

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/calc_state.h"
#include "ui/controls.h"
#include "ui/menus.h"

namespace ui {

// The columns of the text tables, in order; the window starts in the first.
enum class Language : std::size_t { English, Persian, Count };

inline constexpr auto kLanguageCount = static_cast<std::size_t>(Language::Count);

// One text in each language, indexed by Language.
struct Texts {
    std::array<std::u16string_view, kLanguageCount> inLanguage;

    constexpr std::u16string_view operator[](Language language) const {
        return inLanguage[static_cast<std::size_t>(language)];
    }
};

struct MenuCaption {
    MenuRef entry;
    Texts text;
};

struct KeyToolTip {
    KeyRef key;
    Texts text;  // "" shows no tool tip
};

inline constexpr auto kMenuCaptions = std::to_array<MenuCaption>({
    {"File", {u"File", u"فايل"}},
    {"ExitItem", {u"Exit", u"خروج"}},
    {"View", {u"View", u"تنظيمات"}},
    {"standard", {u"Standard", u"استاندارد"}},
    {"Sci", {u"Scientific", u"پيشرفته"}},
    {"Color", {u"Color", u"رنگ قلم"}},
    {"Fontitem", {u"Font", u"نوع قلم"}},
    {"Lang", {u"English", u"فارسي"}},
    {"Help", {u"Help", u"راهنما"}},
    {"Ab", {u"About Qorvandel...", u"درباره برنامه"}},
});

// English has no tool tips. The keys without a row (the digits and "CE") never have one.
inline constexpr auto kKeyToolTips = std::to_array<KeyToolTip>({
    {"Command1", {u"", u"بازگشت"}},    {"Command3", {u"", u"پاک کردن"}},    {"Command7", {u"", u"تقسيم"}},
    {"Command8", {u"", u"توان"}},      {"Command12", {u"", u"ضرب"}},        {"Command13", {u"", u"جذر"}},
    {"Command17", {u"", u"تفريق"}},    {"Command23", {u"", u"جمع"}},        {"Command20", {u"", u"مثبت/منفي"}},
    {"Command21", {u"", u"مميز"}},     {"Command22", {u"", u"حاصل"}},       {"Command18", {u"", u"سينوس"}},
    {"Command24", {u"", u"کسينوس"}},   {"Command25", {u"", u"آرکتانژانت"}}, {"Command26", {u"", u"لگاريتم"}},
    {"Command27", {u"", u"جزءصحيح"}},  {"Command28", {u"", u"گرد شده"}},    {"Command29", {u"", u"مبناي 16"}},
    {"Command30", {u"", u"مبناي 8"}},  {"Command31", {u"", u"تانژانت"}},    {"Command32", {u"", u"قدر مطلق"}},
    {"Command33", {u"", u"عدد نپرن"}}, {"Command34", {u"", u"مبناي 10"}},
});

// The division-by-zero message of the operator keys.
inline constexpr Texts kDivMessage{{calc::kDivMessageEnglish, u"تقسيم بر صفر اشتباه است"}};

// The language shown, read from the caption of "Lang", which is its only record:
// the language whose caption it is, the first one if none.
Language ShownLanguage(std::u16string_view langCaption);
// The language the switch shows next: the following column, after the last the first.
Language NextLanguage(Language language);

}  // namespace ui
