#include "ui/web/form1.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/twips.h"
#include "ui/web/modal_boxes.h"

// The browser's side of the beep, the clock and the end, in form1.js; the modal boxes are
// modal_boxes.h's.
EM_JS(void, PlayBeep, (), { Module.form1.beep(); });
EM_JS(void, RunTimer1, (int running, int intervalMs), { Module.form1.setTimer1Running(!!running, intervalMs); });
EM_JS(void, EndPage, (), { Module.form1.endProgram(); });

namespace ui::web {

namespace {

using emscripten::val;

// Controls sit at 15 twips to a CSS pixel, rounded as the desktop windows round them at
// 96 dpi; the browser scales CSS pixels for zoom and dense screens.
std::string Px(int twips) { return std::to_string(TwipsToPixels(twips, kStandardDpi)) + "px"; }

val Create(const char* tag, const char* className) {
    val element = val::global("document").call<val>("createElement", std::string(tag));
    element.set("className", std::string(className));
    return element;
}

void Place(val& element, const TwipsRect& rect) {
    val style = element["style"];
    style.set("left", Px(rect.left));
    style.set("top", Px(rect.top));
    style.set("width", Px(rect.width));
    style.set("height", Px(rect.height));
}

val ById(std::string_view id) { return val::global("document").call<val>("getElementById", std::string(id)); }

void SetAttribute(val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void SetText(val& element, std::u16string_view text) { element.set("textContent", std::u16string(text)); }

// In hundredths of a point, so that no decimal point is written.
std::string PointSize(double points) { return "calc(" + std::to_string(std::lround(points * 100)) + "pt / 100)"; }

const char* Direction(const LanguageMark& mark) { return mark.rightToLeft ? "rtl" : "ltr"; }

// Marks an element with the language of its text, so that a Persian text is read and shaped as
// Persian; a text in no language's column takes the direction of its letters.
void MarkLanguage(val& element, std::optional<Language> language) {
    if (language) {
        const LanguageMark& mark = kLanguageMarks[static_cast<std::size_t>(*language)];
        SetAttribute(element, "lang", std::string(mark.tag));
        SetAttribute(element, "dir", Direction(mark));
    } else {
        element.call<void>("removeAttribute", std::string("lang"));
        SetAttribute(element, "dir", "auto");
    }
}

std::string ShortcutText(const Shortcut& shortcut) {
    return std::string(shortcut.modifier == Modifier::Ctrl ? "Ctrl+" : "") + shortcut.key;
}

std::u16string ToUtf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

Form1::Form1() {
    // The page as served shows the window already, drawn at build time by this view under
    // Node.js (prerender.cpp): the view takes its elements over instead of building them again.
    if (val served = ById("Form1"); !served.isNull())
        adopt(served);
    else
        build();
}

void Form1::adopt(const val& served) {
    window_ = served;
    display_ = ById("T1");
    keys_.resize(kKeyControls.size(), val::null());
    for (std::size_t row = 0; row < kKeyControls.size(); ++row) keys_[row] = ById(kKeyControls[row].name);
    for (const MenuEntry& entry : kMenuEntries) {
        val element = ById(entry.name);
        menuEntries_.push_back(element);
        menuTexts_.push_back(entry.kind == MenuEntryKind::Item
                                 ? element.call<val>("querySelector", std::string(".text"))
                             : entry.kind == MenuEntryKind::Menu ? element
                                                                 : val::null());
    }
}

// The window is the page's main landmark, and its caption the page's heading.
void Form1::build() {
    val document = val::global("document");
    document.set("title", std::u16string(kWindowCaption));
    window_ = Create("main", "window");
    window_.set("id", std::string("Form1"));
    window_["style"].set("borderWidth", Px(kFrameSide));

    // The frame: the caption and the close button, as the desktop's title bar has them.
    val titleBar = Create("div", "title-bar");
    val icon = Create("img", "icon");
    icon.set("src", std::string("icons/icon-16.png"));
    icon.set("alt", std::string(""));
    titleBar.call<void>("appendChild", icon);
    val caption = Create("h1", "caption");
    SetText(caption, kWindowCaption);
    MarkLanguage(caption, std::nullopt);  // the maker's, in no language's column
    titleBar.call<void>("appendChild", caption);
    val close = Create("button", "close");
    close.set("type", std::string("button"));
    close.set("tabIndex", -1);  // as a title bar's button, reached by the mouse and not by Tab
    close.set("textContent", std::string("\u2715"));
    titleBar.call<void>("appendChild", close);
    window_.call<void>("appendChild", titleBar);

    // The menu bar: each menu a title and its list, which holds the items and lines after it.
    val menuBar = Create("div", "menubar");
    SetAttribute(menuBar, "role", "menubar");
    val list = val::null();
    for (std::size_t row = 0; row < kMenuEntries.size(); ++row) {
        const MenuEntry& entry = kMenuEntries[row];
        val element = val::null();
        val text = val::null();
        switch (entry.kind) {
        case MenuEntryKind::Menu: {
            val menu = Create("div", "menu");
            element = Create("button", "menu-title");
            element.set("type", std::string("button"));
            SetAttribute(element, "role", "menuitem");
            SetAttribute(element, "aria-haspopup", "menu");
            SetAttribute(element, "aria-expanded", "false");
            text = element;
            list = Create("div", "menu-list");
            SetAttribute(list, "role", "menu");
            SetAttribute(list, "aria-labelledby", std::string(entry.name));
            list.set("hidden", true);
            menu.call<void>("appendChild", element);
            menu.call<void>("appendChild", list);
            menuBar.call<void>("appendChild", menu);
            break;
        }
        case MenuEntryKind::Item: {
            element = Create("div", "item");
            SetAttribute(element, "role", entry.checkable ? "menuitemcheckbox" : "menuitem");
            if (entry.checkable) SetAttribute(element, "aria-checked", "false");
            val check = Create("span", "check");
            SetAttribute(check, "aria-hidden", "true");
            text = Create("span", "text");
            val shortcut = Create("span", "shortcut");
            SetAttribute(shortcut, "aria-hidden", "true");
            if (!entry.shortcut.empty()) {
                shortcut.set("textContent", ShortcutText(entry.shortcut));
                SetAttribute(element, "data-shortcut", std::string(1, entry.shortcut.key));
                SetAttribute(
                    element, "aria-keyshortcuts",
                    std::string(entry.shortcut.modifier == Modifier::Ctrl ? "Control+" : "") + entry.shortcut.key);
            }
            element.call<void>("appendChild", check);
            element.call<void>("appendChild", text);
            element.call<void>("appendChild", shortcut);
            list.call<void>("appendChild", element);
            break;
        }
        case MenuEntryKind::Separator:
            element = Create("div", "separator");
            SetAttribute(element, "role", "separator");
            list.call<void>("appendChild", element);
            break;
        }
        element.set("id", std::string(entry.name));
        // Focused by the menus' keys only, never by Tab; a line takes no focus.
        if (entry.kind != MenuEntryKind::Separator) element.set("tabIndex", -1);
        SetAttribute(element, "data-entry", std::to_string(row));
        // The captions as created are the first language's, which the window starts in.
        if (!text.isNull()) {
            SetText(text, ToUtf16(entry.caption));
            MarkLanguage(text, Language{});
        }
        menuEntries_.push_back(element);
        menuTexts_.push_back(text);
    }
    window_.call<void>("appendChild", menuBar);

    // The client area: the outlines beneath, then the display and the keys in focus order.
    val client = Create("div", "client");
    client["style"].set("height", Px(kClientHeight));
    for (const FrameControl& frame : kFrameControls) {
        val shape = Create("div", "shape");
        shape.set("id", std::string(frame.name));
        Place(shape, frame.rect);
        client.call<void>("appendChild", shape);
    }
    display_ = Create("input", "display");
    display_.set("id", std::string("T1"));
    display_.set("type", std::string("text"));
    // Read-only to the user and to screen readers, yet with a caret: the browser draws none in
    // a readonly input, so it stays editable and form1.js refuses every edit.
    SetAttribute(display_, "aria-readonly", "true");
    SetAttribute(display_, "spellcheck", "false");
    SetAttribute(display_, "autocomplete", "off");
    Place(display_, kDisplayRect);
    display_["style"].set("fontSize", PointSize(kDisplayPointSize));
    client.call<void>("appendChild", display_);

    keys_.resize(kKeyControls.size(), val::null());
    for (const std::size_t row : kKeyRowsInFocusOrder) {
        const KeyControl& control = kKeyControls[row];
        val key = Create("button", "key");
        key.set("type", std::string("button"));
        key.set("id", std::string(control.name));
        SetAttribute(key, "data-row", std::to_string(row));
        key.set("textContent", std::string(Caption(control)));
        key.set("disabled", !control.key);
        Place(key, control.rect);
        key["style"].set("fontSize", PointSize(kKeyPointSize));
        client.call<void>("appendChild", key);
        keys_[row] = key;
    }
    window_.call<void>("appendChild", client);
    document["body"].call<void>("appendChild", window_);
}

void Form1::setOuterWidth(int twips) { window_["style"].set("width", Px(twips)); }
void Form1::setDisplayWidth(int twips) {
    display_["style"].set("width", Px(twips));
    // A narrower field keeps its scroll and cuts the end off: back to the digits being typed.
    display_.set("scrollLeft", display_["scrollWidth"]);
}
void Form1::setDisplayHeight(int twips) { display_["style"].set("height", Px(twips)); }

void Form1::setKeyReachable(KeyRef key, bool reachable) { keys_[key.index].set("tabIndex", reachable ? 0 : -1); }

std::optional<KeyRef> Form1::focusedKey() const {
    const val focused = val::global("document")["activeElement"];
    for (std::size_t row = 0; row < keys_.size(); ++row)
        if (keys_[row].strictlyEquals(focused)) return KeyRef(row);
    return std::nullopt;
}

void Form1::focusDisplay() { display_.call<void>("focus"); }

void Form1::setMenuChecked(MenuRef entry, bool checked) {
    SetAttribute(menuEntries_[entry.index], "aria-checked", checked ? "true" : "false");
}

void Form1::setMenuEnabled(MenuRef entry, bool enabled) {
    SetAttribute(menuEntries_[entry.index], "aria-disabled", enabled ? "false" : "true");
}

std::u16string Form1::menuCaption(MenuRef entry) const {
    return menuTexts_[entry.index]["textContent"].as<std::u16string>();
}

void Form1::setMenuCaption(MenuRef entry, std::u16string_view caption, Language language) {
    SetText(menuTexts_[entry.index], caption);
    MarkLanguage(menuTexts_[entry.index], language);
}

// Not marked with its language, for the reason of setKeyAccessibleName.
void Form1::setToolTip(KeyRef key, std::u16string_view text, Language /*language*/) {
    if (text.empty()) {
        keys_[key.index].call<void>("removeAttribute", std::string("title"));
    } else {
        keys_[key.index].set("title", std::u16string(text));
    }
}

void Form1::setKeyAccessibleName(KeyRef key, std::u16string_view name) {
    // Not marked with its language: the mark would apply to the caption too, and turn "+/-"
    // into "-/+" in a right-to-left key.
    keys_[key.index].call<void>("setAttribute", std::string("aria-label"), std::u16string(name));
}

void Form1::setDisplayAccessibleName(std::u16string_view name) {
    display_.call<void>("setAttribute", std::string("aria-label"), std::u16string(name));
}

// The window, its title bar and the boxes speak the language shown: a screen reader reads the
// keys' names and the close button's with its voice. The window's layout never mirrors
// (style.css).
void Form1::showLanguage(Language language) {
    const LanguageMark& mark = kLanguageMarks[static_cast<std::size_t>(language)];
    SetAttribute(window_, "lang", std::string(mark.tag));
    SetAttribute(window_, "dir", Direction(mark));
    window_.call<val>("querySelector", std::string(".title-bar .close"))
        .call<void>("setAttribute", std::string("aria-label"), std::u16string(kCloseName[language]));
    // The boxes and the note at the end are form1.js's to draw.
    val texts = val::object();
    texts.set("lang", std::string(mark.tag));
    texts.set("dir", std::string(Direction(mark)));
    texts.set("ok", std::u16string(kOkText[language]));
    texts.set("cancel", std::u16string(kCancelText[language]));
    texts.set("colour", std::u16string(kColourTitle[language]));
    texts.set("exclamation", std::u16string(kExclamationName[language]));
    texts.set("ended", std::u16string(kEndedNote[language]));
    val::module_property("form1").call<void>("setTexts", texts);
}

void Form1::showDisplayText(std::u16string_view text) {
    display_.set("value", std::u16string(text));
    // The caret and the selection go to the end, where the digits being typed are, and the view
    // with them: a caret set from a script does not scroll the field to it.
    const auto end = static_cast<double>(text.size());
    display_.call<void>("setSelectionRange", end, end);
    display_.set("scrollLeft", display_["scrollWidth"]);
}

void Form1::setDisplayColour(Rgb colour) {
    display_["style"].set("color", "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
                                       std::to_string(colour.blue) + ")");
}

void Form1::beep() { PlayBeep(); }

void Form1::setTimer1Running(bool running) { RunTimer1(running, kTimer1IntervalMs); }

void Form1::showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                        std::optional<Language> language) {
    const LanguageMark none{"", false};
    const LanguageMark& mark = language ? kLanguageMarks[static_cast<std::size_t>(*language)] : none;
    ShowMessageBox(std::u16string(text), std::u16string(title), style == calc::MessageStyle::Exclamation,
                   std::string(mark.tag), mark.rightToLeft);
}

std::optional<Rgb> Form1::chooseColour(std::optional<Rgb> current) {
    const int shown = current ? current->red << 16 | current->green << 8 | current->blue : -1;
    const int chosen = ChooseColourBox(shown);
    if (chosen < 0) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(chosen >> 16), static_cast<std::uint8_t>(chosen >> 8),
               static_cast<std::uint8_t>(chosen)};
}

void Form1::endProgram() { EndPage(); }

}  // namespace ui::web
