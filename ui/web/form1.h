#pragma once
// Form1 as a web page: the view that Form1Presenter draws through, made of the page's own
// elements. It creates them from the shared tables, placing each control at 15 twips to a
// CSS pixel: at build time for the page as served (prerender.cpp), whose elements it then
// takes over in the browser. It decides nothing: the presenter keeps every rule. What the
// page's script (form1.js) does is the browser's side of a window system: it passes each
// click, typed character, shortcut and tick on, one event at a time, and shows the modal
// boxes.

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form1_view.h"
#include "ui/language.h"

namespace ui::web {

class Form1 final : public Form1View {
public:
    // Builds the window into the page's body, or takes over the one the page was served with.
    Form1();

    void setOuterWidth(int twips) override;
    void setDisplayWidth(int twips) override;
    void setDisplayHeight(int twips) override;
    void setKeyReachable(KeyRef key, bool reachable) override;
    std::optional<KeyRef> focusedKey() const override;
    void focusDisplay() override;

    void setMenuChecked(MenuRef entry, bool checked) override;
    void setMenuEnabled(MenuRef entry, bool enabled) override;
    std::u16string menuCaption(MenuRef entry) const override;
    void setMenuCaption(MenuRef entry, std::u16string_view caption, Language language) override;
    void setToolTip(KeyRef key, std::u16string_view text, Language language) override;
    void setKeyAccessibleName(KeyRef key, std::u16string_view name) override;
    void setDisplayAccessibleName(std::u16string_view name) override;
    void showLanguage(Language language) override;

    void showDisplayText(std::u16string_view text) override;
    void setDisplayColour(Rgb colour) override;

    void beep() override;
    void setTimer1Running(bool running) override;
    void showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                     std::optional<Language> language) override;
    std::optional<Rgb> chooseColour(std::optional<Rgb> current) override;
    void endProgram() override;

private:
    void adopt(const emscripten::val& served);
    void build();

    emscripten::val window_ = emscripten::val::null();
    emscripten::val display_ = emscripten::val::null();
    std::vector<emscripten::val> keys_;         // by row of kKeyControls
    std::vector<emscripten::val> menuEntries_;  // by row of kMenuEntries
    std::vector<emscripten::val> menuTexts_;    // the caption of each, without its shortcut
};

}  // namespace ui::web
