#pragma once
// The window suite's own figures and texts, written out by hand from the window's
// drawn layout and its text tables, never read from the window's tables: a wrong
// figure or letter there fails the suite on every front-end. Pixels: at 96 dpi a
// pixel is 15 twips; at 144 dpi 10 twips, a half rounded up, the corner and the
// size each converted. Persian texts are code points, so that a look-alike letter
// (U+06CC for yeh, U+0643 for keheh) cannot slip through.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "tests/window/window_driver.h"

namespace windowsuite {

inline constexpr int kDpis[] = {96, 144};

// The languages of the switch, in the order it runs through them: English, the one
// the window starts in, then Persian. A text of each language, in that order.
inline constexpr std::size_t kLanguages = 2;
using InEachLanguage = std::array<std::u16string_view, kLanguages>;
// Each language's tag, as a text in it is marked.
inline constexpr std::array<std::string_view, kLanguages> kLanguageTags{"en", "fa"};

// A rectangle at each of the two DPIs the suite checks.
struct Placed {
    PixelRect at96;
    PixelRect at144;

    constexpr const PixelRect& at(int dpi) const { return dpi == 96 ? at96 : at144; }
};

struct ExpectedKey {
    std::string_view name;
    std::string_view caption;
    Placed rect;
    int focusOrder;
    bool function;            // of the scientific block, out of reach in the standard view
    InEachLanguage toolTips;  // all "" for the keys that never have one
    // What a screen reader calls it: what it does, led by a caption in letters that this does not say
    // as a word, so that a user of speech control who says the caption reaches the key.
    InEachLanguage names;
};

// clang-format off
inline constexpr ExpectedKey kKeys[] = {
    {"Command1", "Back Space", {{8, 40, 73, 25}, {12, 60, 110, 38}}, 1, false, {u"", u"\u0628\u0627\u0632\u06AF\u0634\u062A"}, {u"Back Space", u"Back Space (\u0628\u0627\u0632\u06AF\u0634\u062A)"}},
    {"Command2", "CE", {{80, 40, 65, 25}, {120, 60, 98, 38}}, 2, false, {}, {u"CE (Clear entry)", u"CE (\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646 \u0648\u0631\u0648\u062F\u064A)"}},
    {"Command3", "Cel", {{144, 40, 65, 25}, {216, 60, 98, 38}}, 3, false, {u"", u"\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646"}, {u"Cel (Clear)", u"Cel (\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646)"}},
    {"Command4", "7", {{8, 64, 41, 33}, {12, 96, 62, 50}}, 4, false, {}, {u"7", u"7"}},
    {"Command5", "8", {{48, 64, 41, 33}, {72, 96, 62, 50}}, 5, false, {}, {u"8", u"8"}},
    {"Command6", "9", {{88, 64, 41, 33}, {132, 96, 62, 50}}, 6, false, {}, {u"9", u"9"}},
    {"Command7", "/", {{128, 64, 41, 33}, {192, 96, 62, 50}}, 7, false, {u"", u"\u062A\u0642\u0633\u064A\u0645"}, {u"Divide", u"\u062A\u0642\u0633\u064A\u0645"}},
    {"Command8", "^", {{168, 64, 41, 33}, {252, 96, 62, 50}}, 8, false, {u"", u"\u062A\u0648\u0627\u0646"}, {u"Power", u"\u062A\u0648\u0627\u0646"}},
    {"Command9", "4", {{8, 96, 41, 33}, {12, 144, 62, 50}}, 9, false, {}, {u"4", u"4"}},
    {"Command10", "5", {{48, 96, 41, 33}, {72, 144, 62, 50}}, 10, false, {}, {u"5", u"5"}},
    {"Command11", "6", {{88, 96, 41, 33}, {132, 144, 62, 50}}, 11, false, {}, {u"6", u"6"}},
    {"Command12", "*", {{128, 96, 41, 33}, {192, 144, 62, 50}}, 12, false, {u"", u"\u0636\u0631\u0628"}, {u"Multiply", u"\u0636\u0631\u0628"}},
    {"Command13", "Sqr", {{168, 96, 41, 33}, {252, 144, 62, 50}}, 13, false, {u"", u"\u062C\u0630\u0631"}, {u"Sqr (Square root)", u"Sqr (\u062C\u0630\u0631)"}},
    {"Command14", "1", {{8, 128, 41, 33}, {12, 192, 62, 50}}, 14, false, {}, {u"1", u"1"}},
    {"Command15", "2", {{48, 128, 41, 33}, {72, 192, 62, 50}}, 15, false, {}, {u"2", u"2"}},
    {"Command16", "3", {{88, 128, 41, 33}, {132, 192, 62, 50}}, 16, false, {}, {u"3", u"3"}},
    {"Command17", "_", {{128, 128, 41, 33}, {192, 192, 62, 50}}, 17, false, {u"", u"\u062A\u0641\u0631\u064A\u0642"}, {u"Subtract", u"\u062A\u0641\u0631\u064A\u0642"}},
    {"Command23", "+", {{168, 128, 41, 65}, {252, 192, 62, 98}}, 22, false, {u"", u"\u062C\u0645\u0639"}, {u"Add", u"\u062C\u0645\u0639"}},
    {"Command19", "0", {{8, 160, 41, 33}, {12, 240, 62, 50}}, 18, false, {}, {u"0", u"0"}},
    {"Command20", "+/-", {{48, 160, 41, 33}, {72, 240, 62, 50}}, 19, false, {u"", u"\u0645\u062B\u0628\u062A/\u0645\u0646\u0641\u064A"}, {u"Change sign", u"\u0645\u062B\u0628\u062A/\u0645\u0646\u0641\u064A"}},
    {"Command21", ".", {{88, 160, 41, 33}, {132, 240, 62, 50}}, 20, false, {u"", u"\u0645\u0645\u064A\u0632"}, {u"Decimal point", u"\u0645\u0645\u064A\u0632"}},
    {"Command22", "=", {{128, 160, 41, 33}, {192, 240, 62, 50}}, 21, false, {u"", u"\u062D\u0627\u0635\u0644"}, {u"Equals", u"\u062D\u0627\u0635\u0644"}},
    {"Command18", "Sin", {{232, 56, 49, 33}, {348, 84, 74, 50}}, 23, true, {u"", u"\u0633\u064A\u0646\u0648\u0633"}, {u"Sin (Sine)", u"Sin (\u0633\u064A\u0646\u0648\u0633)"}},
    {"Command24", "Cos", {{280, 56, 49, 33}, {420, 84, 74, 50}}, 24, true, {u"", u"\u06A9\u0633\u064A\u0646\u0648\u0633"}, {u"Cos (Cosine)", u"Cos (\u06A9\u0633\u064A\u0646\u0648\u0633)"}},
    {"Command31", "Tan", {{328, 56, 49, 33}, {492, 84, 74, 50}}, 31, true, {u"", u"\u062A\u0627\u0646\u0698\u0627\u0646\u062A"}, {u"Tan (Tangent)", u"Tan (\u062A\u0627\u0646\u0698\u0627\u0646\u062A)"}},
    {"Command25", "Arc", {{232, 88, 49, 33}, {348, 132, 74, 50}}, 25, true, {u"", u"\u0622\u0631\u06A9\u062A\u0627\u0646\u0698\u0627\u0646\u062A"}, {u"Arc tangent", u"Arc (\u0622\u0631\u06A9\u062A\u0627\u0646\u0698\u0627\u0646\u062A)"}},
    {"Command26", "Log", {{280, 88, 49, 33}, {420, 132, 74, 50}}, 26, true, {u"", u"\u0644\u06AF\u0627\u0631\u064A\u062A\u0645"}, {u"Log (Natural logarithm)", u"Log (\u0644\u06AF\u0627\u0631\u064A\u062A\u0645)"}},
    {"Command32", "Abs", {{328, 88, 49, 33}, {492, 132, 74, 50}}, 32, true, {u"", u"\u0642\u062F\u0631 \u0645\u0637\u0644\u0642"}, {u"Abs (Absolute value)", u"Abs (\u0642\u062F\u0631 \u0645\u0637\u0644\u0642)"}},
    {"Command27", "Int", {{232, 120, 49, 33}, {348, 180, 74, 50}}, 27, true, {u"", u"\u062C\u0632\u0621\u0635\u062D\u064A\u062D"}, {u"Int (Integer part)", u"Int (\u062C\u0632\u0621\u0635\u062D\u064A\u062D)"}},
    {"Command28", "Rond", {{280, 120, 49, 33}, {420, 180, 74, 50}}, 28, true, {u"", u"\u06AF\u0631\u062F \u0634\u062F\u0647"}, {u"Rond (Round)", u"Rond (\u06AF\u0631\u062F \u0634\u062F\u0647)"}},
    {"Command33", "Exp", {{328, 120, 49, 33}, {492, 180, 74, 50}}, 33, true, {u"", u"\u0639\u062F\u062F \u0646\u067E\u0631\u0646"}, {u"Exp (Exponential)", u"Exp (\u0639\u062F\u062F \u0646\u067E\u0631\u0646)"}},
    {"Command29", "Hex", {{232, 152, 49, 33}, {348, 228, 74, 50}}, 29, true, {u"", u"\u0645\u0628\u0646\u0627\u064A 16"}, {u"Hex (Hexadecimal)", u"Hex (\u0645\u0628\u0646\u0627\u064A 16)"}},
    {"Command30", "Oct", {{280, 152, 49, 33}, {420, 228, 74, 50}}, 30, true, {u"", u"\u0645\u0628\u0646\u0627\u064A 8"}, {u"Oct (Octal)", u"Oct (\u0645\u0628\u0646\u0627\u064A 8)"}},
    {"Command34", "CDec", {{328, 152, 49, 33}, {492, 228, 74, 50}}, 34, true, {u"", u"\u0645\u0628\u0646\u0627\u064A 10"}, {u"CDec (Decimal)", u"CDec (\u0645\u0628\u0646\u0627\u064A 10)"}},
};
// clang-format on

// The keys with a tool tip, in the order the language switch sets them.
inline constexpr std::string_view kToolTipOrder[] = {
    "Command1",  "Command3",  "Command7",  "Command8",  "Command12", "Command13", "Command17", "Command23",
    "Command20", "Command21", "Command22", "Command18", "Command24", "Command25", "Command26", "Command27",
    "Command28", "Command29", "Command30", "Command31", "Command32", "Command33", "Command34",
};

// What a screen reader calls the display.
inline constexpr InEachLanguage kDisplayNames{u"Display", u"\u0646\u0645\u0627\u064A\u0634\u06AF\u0631"};

// The display in the two views; its height never changes.
inline constexpr Placed kDisplayStandard{{8, 8, 201, 25}, {12, 12, 302, 38}};
inline constexpr Placed kDisplayScientific{{8, 8, 377, 25}, {12, 12, 566, 38}};

struct ExpectedOutline {
    std::string_view name;
    Placed rect;
};

inline constexpr ExpectedOutline kOutlines[] = {
    {"Shape1", {{0, 0, 393, 201}, {0, 0, 590, 302}}},
    {"Shape2", {{224, 48, 161, 145}, {336, 72, 242, 218}}},
};

inline constexpr int kClientHeightAt96 = 206;
inline constexpr int kClientHeightAt144 = 309;

struct ExpectedMenuEntry {
    std::string_view name;
    std::u16string_view atStartUp;
    InEachLanguage captions;  // as the switch sets them
    bool checked;             // after start-up
    bool enabled;
    std::u16string_view shortcut;  // as the item shows it beside its caption; "" for none
};

// In the menu bar's order; the two separators have no caption to read. "About"
// reads "About Qorvandel..." once the switch has set the English captions.
// clang-format off
inline constexpr ExpectedMenuEntry kMenuEntries[] = {
    {"File", u"File", {u"File", u"\u0641\u0627\u064A\u0644"}, false, true, u""},
    {"ExitItem", u"Exit", {u"Exit", u"\u062E\u0631\u0648\u062C"}, false, true, u"Ctrl+X"},
    {"View", u"View", {u"View", u"\u062A\u0646\u0638\u064A\u0645\u0627\u062A"}, false, true, u""},
    {"standard", u"Standard", {u"Standard", u"\u0627\u0633\u062A\u0627\u0646\u062F\u0627\u0631\u062F"}, true, true, u"Ctrl+S"},
    {"Sci", u"Scientific", {u"Scientific", u"\u067E\u064A\u0634\u0631\u0641\u062A\u0647"}, false, true, u"Ctrl+P"},
    {"Color", u"Color", {u"Color", u"\u0631\u0646\u06AF \u0642\u0644\u0645"}, false, true, u"Ctrl+C"},
    {"Fontitem", u"Font", {u"Font", u"\u0646\u0648\u0639 \u0642\u0644\u0645"}, false, false, u"Ctrl+F"},
    {"Lang", u"English", {u"English", u"\u0641\u0627\u0631\u0633\u064A"}, false, true, u"Ctrl+L"},
    {"Help", u"Help", {u"Help", u"\u0631\u0627\u0647\u0646\u0645\u0627"}, false, true, u""},
    {"Ab", u"About", {u"About Qorvandel...", u"\u062F\u0631\u0628\u0627\u0631\u0647 \u0628\u0631\u0646\u0627\u0645\u0647"}, false, true, u"Ctrl+A"},
};
// clang-format on

// The division-by-zero message of the operator keys.
inline constexpr InEachLanguage kDivMessages{u"Error!Number/0 Invalid!",
                                             u"\u062A\u0642\u0633\u064A\u0645 \u0628\u0631 \u0635\u0641\u0631 "
                                             u"\u0627\u0634\u062A\u0628\u0627\u0647 \u0627\u0633\u062A"};
// The title of the operator keys' box, and the box of "=", which never switches.
inline constexpr std::u16string_view kOperatorDivTitle = u"Media Error";
inline constexpr std::u16string_view kEqualsDivTitle = u"Error";
inline constexpr std::u16string_view kEqualsDivText = u"Div to Zero";

// The maker's brand line after one leading blank, and the About box: name, slogan
// and web address joined by " _".
inline constexpr std::u16string_view kWindowCaption =
    u" \u0642\u0631\u0648\u0646\u062F\u0644 - \u0645\u0627\u0634\u064A\u0646 \u062D\u0633\u0627\u0628";
inline constexpr std::u16string_view kAboutTitle = u"About";
inline constexpr std::u16string_view kAboutText =
    u"\u0642\u0631\u0648\u0646\u062F\u0644 _\u062D\u0633\u0627\u0628 \u0633\u0627\u062F\u0647 \u0648 "
    u"\u062F\u0642\u064A\u0642 _https://www.example.org";

// The texts of the window's own frame and boxes where the toolkit leaves them to the program (the
// page), in the language shown: the boxes' buttons, the colour chooser's title, the title bar's
// close button and the name of the boxes' exclamation icon.
struct ExpectedFrameTexts {
    InEachLanguage ok;
    InEachLanguage cancel;
    InEachLanguage colourTitle;
    InEachLanguage close;
    InEachLanguage exclamation;
};
inline constexpr ExpectedFrameTexts kFrameTexts{{u"OK", u"\u062A\u0623\u064A\u064A\u062F"},
                                                {u"Cancel", u"\u0644\u063A\u0648"},
                                                {u"Color", u"\u0631\u0646\u06AF"},
                                                {u"Close", u"\u0628\u0633\u062A\u0646"},
                                                {u"Exclamation", u"\u0647\u0634\u062F\u0627\u0631"}};

// One blank, "Qorvandel Love You", 13 blanks.
inline constexpr std::u16string_view kBanner = u" Qorvandel Love You             ";

// The key of that control name in the table above.
constexpr const ExpectedKey& KeyNamed(std::string_view name) {
    for (const ExpectedKey& key : kKeys)
        if (key.name == name) return key;
    throw std::invalid_argument("no such key");  // in a constant, fails the build
}

// The key of a caption in the table above.
constexpr const ExpectedKey* KeyOfCaption(std::string_view caption) {
    for (const ExpectedKey& key : kKeys)
        if (key.caption == caption) return &key;
    return nullptr;
}

consteval const ExpectedMenuEntry& MenuEntryNamed(std::string_view name) {
    for (const ExpectedMenuEntry& entry : kMenuEntries)
        if (entry.name == name) return entry;
    throw "no such menu entry";  // fails the build where the suite names one that is not there
}

// Whether the control of that name is a key of the scientific block.
constexpr bool IsFunctionKey(std::string_view name) {
    for (const ExpectedKey& key : kKeys)
        if (key.name == name) return key.function;
    return false;
}

}  // namespace windowsuite
