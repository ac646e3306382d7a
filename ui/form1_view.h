#pragma once
// What Form1Presenter asks of a window front-end, in the terms of what the user sees.
// Figures are twips and controls are rows of the shared tables; the front-end turns
// them into its own pixels and widgets and decides nothing itself: every rule is the
// presenter's. A front-end implements this once and hands itself to the presenter.
// A text comes with its language, for a front-end that marks its texts with one
// (kLanguageMarks): none is ever worked out from the text.
//
// Every call but showMessage and chooseColour returns at once. Those two wait until
// the user has closed the box, as a desktop window's modal loop does; meanwhile
// Timer1 goes on ticking, and the window's other events wait for the box's own to
// finish. A toolkit whose dialogs do not block must keep the event waiting itself
// and pass the events that come meanwhile on afterwards, one at a time, as the page
// does (Asyncify, and form1.js's queue). A menu item whose entry opens a modal box
// (kMenuEntries' opensModalBox) may run its command after the event that chose it
// has returned, so that whoever chose it gets its answer at once.

#include <optional>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"

namespace ui {

class Form1View {
public:
    // The window's outer width, its frame included: how much of the one layout shows.
    virtual void setOuterWidth(int twips) = 0;
    virtual void setDisplayWidth(int twips) = 0;
    virtual void setDisplayHeight(int twips) = 0;
    // A key that cannot be reached stays enabled and shown where it lies, beyond the
    // window's edge: the keyboard's focus passes it by, and a screen reader hears
    // that it is off the screen.
    virtual void setKeyReachable(KeyRef key, bool reachable) = 0;
    // The key that has the keyboard focus, if a key has it.
    virtual std::optional<KeyRef> focusedKey() const = 0;
    virtual void focusDisplay() = 0;

    virtual void setMenuChecked(MenuRef entry, bool checked) = 0;
    virtual void setMenuEnabled(MenuRef entry, bool enabled) = 0;
    // The caption as shown, without its shortcut.
    virtual std::u16string menuCaption(MenuRef entry) const = 0;
    virtual void setMenuCaption(MenuRef entry, std::u16string_view caption, Language language) = 0;
    // "" shows no tool tip.
    virtual void setToolTip(KeyRef key, std::u16string_view text, Language language) = 0;
    virtual void setKeyAccessibleName(KeyRef key, std::u16string_view name) = 0;
    virtual void setDisplayAccessibleName(std::u16string_view name) = 0;
    // The language the window shows from now on, told at start-up and at each switch before
    // the texts that switch with it: for a front-end that marks the whole window with its
    // language, or draws the window system's own texts itself (a box's buttons, the title
    // bar's close button).
    virtual void showLanguage(Language language) = 0;

    // The display's text as the box holds it (a long display cut, ui/display_text.h),
    // written only when the display changed; the caret and any selection then go to
    // the text's end, where the digits being typed are.
    virtual void showDisplayText(std::u16string_view text) = 0;
    virtual void setDisplayColour(Rgb colour) = 0;

    virtual void beep() = 0;
    virtual void setTimer1Running(bool running) = 0;
    // A modal box owned by the window; returns when the user has closed it. The
    // text's language is nothing when the text is in no column of the language tables.
    virtual void showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                             std::optional<Language> language) = 0;
    // A modal colour chooser opened on `current` (the front-end's text colour when
    // none was confirmed yet). Returns the confirmed colour, nothing on cancel.
    virtual std::optional<Rgb> chooseColour(std::optional<Rgb> current) = 0;
    // Ends the program at once: no question, nothing saved.
    virtual void endProgram() = 0;

protected:
    ~Form1View() = default;
};

}  // namespace ui
