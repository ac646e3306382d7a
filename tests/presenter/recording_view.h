/*
 * Turns calls on the view into plain strings, so that a test can compare what was asked of the
 * window, and in what order, without a window. The overrides that change or show something each
 * add one line through `record`, while the two const queries, `focusedKey` and `menuCaption`,
 * answer from stored state and leave no line. A test sets the answers beforehand, makes the calls,
 * then reads the list whole, filtered by prefix, or emptied with `take`.
 */
#pragma once
// A Form1View that keeps a line of text for each call, in order, and answers the
// colour dialog and the focus as a test sets them. Captions, tool tips and names
// are kept as UTF-8, a text's language as its tag.

#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/utf8.h"
#include "ui/form1_view.h"

namespace presentertest {

// The calls whose lines start with one of the prefixes, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& calls,
                                     std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        for (const std::string_view prefix : prefixes)
            if (call.starts_with(prefix)) {
                kept.push_back(call);
                // Without this, a call matching two prefixes, such as "name T1 x" with "name " and
                // "name T1", would be kept twice.
                break;
            }
    return kept;
}

class RecordingView final : public ui::Form1View {
public:
    std::vector<std::string> calls;
    std::optional<ui::Rgb> colourToConfirm;  // nothing cancels the dialog
    std::optional<ui::KeyRef> focus;         // the key with the focus, if any
    // Set by `focusDisplay` and not cleared again here, so a test that looks for a second move
    // must reset it itself.
    bool displayFocused = false;

    std::vector<std::string> only(std::initializer_list<std::string_view> prefixes) const {
        return Only(calls, prefixes);
    }
    // Empties the list for the next step but leaves the focus and the stored captions as they
    // were.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    void setOuterWidth(int twips) override { record("outer width " + std::to_string(twips)); }
    void setDisplayWidth(int twips) override { record("display width " + std::to_string(twips)); }
    void setDisplayHeight(int twips) override { record("display height " + std::to_string(twips)); }
    void setKeyReachable(ui::KeyRef key, bool reachable) override {
        record((reachable ? "reach " : "out of reach ") + Name(key));
    }
    std::optional<ui::KeyRef> focusedKey() const override { return focus; }
    void focusDisplay() override {
        // The focus is in one place at a time, so a later `focusedKey` must find no key.
        focus.reset();
        displayFocused = true;
        record("focus display");
    }
    void setMenuChecked(ui::MenuRef entry, bool checked) override {
        record((checked ? "check " : "uncheck ") + Name(entry));
    }
    void setMenuEnabled(ui::MenuRef entry, bool enabled) override {
        record((enabled ? "enable " : "disable ") + Name(entry));
    }
    std::u16string menuCaption(ui::MenuRef entry) const override {
        // A caption set earlier wins; until then the entry has the one in `kMenuEntries`, widened
        // character by character, which is right for ASCII only. The index is not checked against
        // the table.
        const auto caption = captions_.find(entry.index);
        if (caption != captions_.end()) return caption->second;
        const std::string_view created = ui::kMenuEntries[entry.index].caption;
        return std::u16string(created.begin(), created.end());
    }
    void setMenuCaption(ui::MenuRef entry, std::u16string_view caption, ui::Language language) override {
        // Stored as well as recorded, so that `menuCaption` reads back what was last set, even
        // after `take`.
        captions_[entry.index] = caption;
        record("caption " + Name(entry) + " " + Tag(language) + " " + calc::ToUtf8(caption));
    }
    void setToolTip(ui::KeyRef key, std::u16string_view text, ui::Language language) override {
        record("tool tip " + Name(key) + " " + Tag(language) + " " + calc::ToUtf8(text));
    }
    void setKeyAccessibleName(ui::KeyRef key, std::u16string_view name) override {
        record("name " + Name(key) + " " + calc::ToUtf8(name));
    }
    void setDisplayAccessibleName(std::u16string_view name) override { record("name T1 " + calc::ToUtf8(name)); }
    void showLanguage(ui::Language language) override { record("language " + Tag(language)); }
    void showDisplayText(std::u16string_view text) override { record("display text " + calc::ToUtf8(text)); }
    void setDisplayColour(ui::Rgb colour) override {
        // Six digits and the terminating null fit; red 255, green 128, blue 0 gives "ff8000".
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.red, colour.green, colour.blue);
        record(std::string("display colour ") + hex);
    }
    void beep() override { record("beep"); }
    void setTimer1Running(bool running) override { record(running ? "timer on" : "timer off"); }
    void showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                     std::optional<ui::Language> language) override {
        // The parts are joined unescaped, with the style as its number: title "T", text "Hi",
        // style 0 and no language give "message T|Hi|0|no language".
        record("message " + calc::ToUtf8(title) + "|" + calc::ToUtf8(text) + "|" +
               std::to_string(static_cast<int>(style)) + "|" + (language ? Tag(*language) : "no language"));
    }
    std::optional<ui::Rgb> chooseColour(std::optional<ui::Rgb> current) override {
        record(current ? "colour dialog on a colour" : "colour dialog");
        // Not used up by the call: every later dialog gets the same answer until the test changes
        // it.
        return colourToConfirm;
    }
    void endProgram() override { record("end program"); }

private:
    static std::string Name(ui::KeyRef key) { return std::string(ui::kKeyControls[key.index].name); }
    static std::string Name(ui::MenuRef entry) { return std::string(ui::kMenuEntries[entry.index].name); }
    static std::string Tag(ui::Language language) {
        // The enum's value is the index, so `kLanguageMarks` must stay in the order of `Language`.
        return std::string(ui::kLanguageMarks[static_cast<std::size_t>(language)].tag);
    }
    void record(std::string call) { calls.push_back(std::move(call)); }

    std::map<std::size_t, std::u16string> captions_;
};

}  // namespace presentertest
