#pragma once
// The texts that the View menu's language item switches, one column per language.
// A row names the menu entry or key that shows its text; the rows of each table are
// in the order the switch sets them. The Persian letters yeh and keheh are the
// Arabic ones (U+064A, U+06A9).

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "ui/controls.h"
#include "ui/menus.h"

namespace ui {

// The columns of the text tables, in order; the window starts in the first.
enum class Language : std::size_t { English, Persian, Count };

inline constexpr auto kLanguageCount = static_cast<std::size_t>(Language::Count);

// How a front-end that marks its texts marks each language's: its BCP 47 tag and whether it
// is written from right to left (the layout of the window never mirrors).
struct LanguageMark {
    std::string_view tag;
    bool rightToLeft;
};
inline constexpr std::array<LanguageMark, kLanguageCount> kLanguageMarks{{{"en", false}, {"fa", true}}};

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
    calc::Key key;
    Texts text;  // "" shows no tool tip
};

// What a key does, in words, for a screen reader: the captions are terse ("_" is
// "Subtract"). In a language where a key has a tool tip, the tool tip says it instead.
struct KeyName {
    calc::Key key;
    Texts text;  // "" in a language where the key's tool tip says it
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
    {calc::Key::BackSpace, {u"", u"بازگشت"}}, {calc::Key::Cel, {u"", u"پاک کردن"}},
    {calc::Key::Divide, {u"", u"تقسيم"}},     {calc::Key::Power, {u"", u"توان"}},
    {calc::Key::Multiply, {u"", u"ضرب"}},     {calc::Key::Sqr, {u"", u"جذر"}},
    {calc::Key::Subtract, {u"", u"تفريق"}},   {calc::Key::Add, {u"", u"جمع"}},
    {calc::Key::Sign, {u"", u"مثبت/منفي"}},   {calc::Key::Point, {u"", u"مميز"}},
    {calc::Key::Equals, {u"", u"حاصل"}},      {calc::Key::Sin, {u"", u"سينوس"}},
    {calc::Key::Cos, {u"", u"کسينوس"}},       {calc::Key::Arc, {u"", u"آرکتانژانت"}},
    {calc::Key::Log, {u"", u"لگاريتم"}},      {calc::Key::Int, {u"", u"جزءصحيح"}},
    {calc::Key::Rond, {u"", u"گرد شده"}},     {calc::Key::Hex, {u"", u"مبناي 16"}},
    {calc::Key::Oct, {u"", u"مبناي 8"}},      {calc::Key::Tan, {u"", u"تانژانت"}},
    {calc::Key::Abs, {u"", u"قدر مطلق"}},     {calc::Key::Exp, {u"", u"عدد نپرن"}},
    {calc::Key::CDec, {u"", u"مبناي 10"}},
});

inline constexpr auto kKeyNames = std::to_array<KeyName>({
    {calc::Key::BackSpace, {u"Back Space", u""}},
    {calc::Key::Cel, {u"Clear", u""}},
    {calc::Key::Digit7, {u"7", u"7"}},
    {calc::Key::Digit8, {u"8", u"8"}},
    {calc::Key::Digit9, {u"9", u"9"}},
    {calc::Key::Divide, {u"Divide", u""}},
    {calc::Key::Power, {u"Power", u""}},
    {calc::Key::Digit4, {u"4", u"4"}},
    {calc::Key::Digit5, {u"5", u"5"}},
    {calc::Key::Digit6, {u"6", u"6"}},
    {calc::Key::Multiply, {u"Multiply", u""}},
    {calc::Key::Sqr, {u"Square root", u""}},
    {calc::Key::Digit1, {u"1", u"1"}},
    {calc::Key::Digit2, {u"2", u"2"}},
    {calc::Key::Digit3, {u"3", u"3"}},
    {calc::Key::Subtract, {u"Subtract", u""}},
    {calc::Key::Add, {u"Add", u""}},
    {calc::Key::Zero, {u"0", u"0"}},
    {calc::Key::Sign, {u"Change sign", u""}},
    {calc::Key::Point, {u"Decimal point", u""}},
    {calc::Key::Equals, {u"Equals", u""}},
    {calc::Key::Sin, {u"Sine", u""}},
    {calc::Key::Cos, {u"Cosine", u""}},
    {calc::Key::Tan, {u"Tangent", u""}},
    {calc::Key::Arc, {u"Arc tangent", u""}},
    {calc::Key::Log, {u"Natural logarithm", u""}},
    {calc::Key::Abs, {u"Absolute value", u""}},
    {calc::Key::Int, {u"Integer part", u""}},
    {calc::Key::Rond, {u"Round", u""}},
    {calc::Key::Exp, {u"Exponential", u""}},
    {calc::Key::Hex, {u"Hexadecimal", u""}},
    {calc::Key::Oct, {u"Octal", u""}},
    {calc::Key::CDec, {u"Decimal", u""}},
});

// The two controls without an engine key.
inline constexpr Texts kDisplayName{{u"Display", u"نمايشگر"}};
inline constexpr Texts kClearEntryName{{u"Clear entry", u"پاک کردن ورودي"}};

// The division-by-zero message of the operator keys.
inline constexpr Texts kDivMessage{{calc::kDivMessageEnglish, u"تقسيم بر صفر اشتباه است"}};

// The window system's own texts, where a front-end draws them itself (the web page): the
// boxes' buttons, the colour chooser's title, the names of the title bar's close button and of
// the boxes' icon, and the note that the calculator has ended. They follow the language shown.
inline constexpr Texts kOkText{{u"OK", u"تأييد"}};
inline constexpr Texts kCancelText{{u"Cancel", u"لغو"}};
inline constexpr Texts kColourTitle{{u"Color", u"رنگ"}};
inline constexpr Texts kCloseName{{u"Close", u"بستن"}};
inline constexpr Texts kExclamationName{{u"Exclamation", u"هشدار"}};
inline constexpr Texts kEndedNote{{u"The calculator has ended. Reload the page to start it again.",
                                   u"ماشين حساب بسته شد. براي شروع دوباره، صفحه را دوباره بارگذاري کنيد."}};
inline constexpr std::array kWindowSystemTexts{&kOkText,    &kCancelText,      &kColourTitle,
                                               &kCloseName, &kExclamationName, &kEndedNote};

// A key's tool tip in a language: "" for none.
constexpr std::u16string_view ToolTip(calc::Key key, Language language) {
    const auto row = std::ranges::find(kKeyToolTips, key, &KeyToolTip::key);
    return row == kKeyToolTips.end() ? std::u16string_view() : row->text[language];
}

// What a key does, in words, in a language: its tool tip there if it has one, else its name row.
constexpr std::u16string_view KeyDescription(const KeyControl& control, Language language) {
    if (!control.key) return kClearEntryName[language];
    if (const std::u16string_view tip = ToolTip(*control.key, language); !tip.empty()) return tip;
    return std::ranges::find(kKeyNames, *control.key, &KeyName::key)->text[language];
}

// What a screen reader calls a key control in a language. A user of speech control
// says what the key shows, so a caption in letters that its description does not
// say as a word leads the name, the description after it in brackets: "Sqr (Square
// root)", "Sin (سينوس)". The others keep the description alone: "Back Space", "7",
// "Arc tangent", and "Add" for "+", whose caption is not a word one says.
std::u16string AccessibleName(const KeyControl& control, Language language);

// No language may leave a caption, a message or a name blank. Tool tips are blank
// only in the first language, which the window starts in and which shows none.
constexpr bool Blank(std::u16string_view text) { return text.empty(); }
constexpr bool EveryLanguageHas(const Texts& texts) { return std::ranges::none_of(texts.inLanguage, Blank); }
static_assert(std::ranges::all_of(kMenuCaptions, [](const MenuCaption& row) { return EveryLanguageHas(row.text); }));
static_assert(EveryLanguageHas(kDivMessage) && EveryLanguageHas(kDisplayName) && EveryLanguageHas(kClearEntryName));
static_assert(std::ranges::all_of(kWindowSystemTexts, [](const Texts* texts) { return EveryLanguageHas(*texts); }));
static_assert(std::ranges::all_of(kKeyToolTips, [](const KeyToolTip& row) {
    return std::ranges::none_of(row.text.inLanguage.begin() + 1, row.text.inLanguage.end(), Blank);
}));
static_assert(std::ranges::all_of(kKeyControls, [](const KeyControl& control) {
    for (std::size_t language = 0; language < kLanguageCount; ++language)
        if (KeyDescription(control, static_cast<Language>(language)).empty()) return false;
    return true;
}));
// The captions of an entry that the switch sets.
consteval const Texts& CaptionsOf(MenuRef entry) {
    for (const MenuCaption& caption : kMenuCaptions)
        if (caption.entry.index == entry.index) return caption.text;
    throw "the entry has no captions";
}
// The caption of Lang is the only record of the language shown (ShownLanguage): each language has its own.
constexpr bool Distinct(const Texts& texts) {
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        for (std::size_t j = i + 1; j < kLanguageCount; ++j)
            if (texts.inLanguage[i] == texts.inLanguage[j]) return false;
    return true;
}
static_assert(Distinct(CaptionsOf("Lang")), "two languages share the caption of Lang");
// Every key has a name row.
static_assert(std::ranges::all_of(calc::kKeys, [](const calc::KeyInfo& info) {
    return std::ranges::count(kKeyNames, info.key, &KeyName::key) == 1;
}));

// Every character that some text of some language shows, each once, in code point
// order: what a face must draw for the window to be readable in every language.
std::u16string TextCharacters();

// The language shown, read from the caption of "Lang", which is its only record:
// the language whose caption it is, the first one if none.
Language ShownLanguage(std::u16string_view langCaption);
// The language the switch shows next: the following column, after the last the first.
Language NextLanguage(Language language);

}  // namespace ui
