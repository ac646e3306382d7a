#pragma once
// Form1Presenter: everything the window Form1 decides, whatever toolkit draws it.
// It owns the one CalcState and runs each event's steps, in their order, through
// the front-end's Form1View. A front-end makes one, calls start() once its controls
// and menus exist, and passes every event on.

#include <optional>
#include <string>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "engine/messages.h"
#include "ui/colour.h"
#include "ui/form1_view.h"
#include "ui/language.h"
#include "ui/menus.h"

namespace ui {

class Form1Presenter final : private calc::Messages {
public:
    explicit Form1Presenter(Form1View& view) : view_(view) {}
    Form1Presenter(const Form1Presenter&) = delete;
    Form1Presenter& operator=(const Form1Presenter&) = delete;

    const calc::CalcState& state() const { return state_; }

    // The start-up steps: the window's width and view, then the initial state,
    // which empties the display.
    void start();
    // A click of a key's control, by the mouse or from the keyboard.
    void pressKey(calc::Key key);
    // A character typed while the display has the focus; it never enters the text.
    void typeIntoDisplay(char16_t character);
    // A tick of Timer1, the banner's clock.
    void tickTimer1();
    // A menu item chosen, by the menu or by its shortcut.
    void choose(MenuCommand command);

private:
    void showStandardView();
    void showScientificView();
    void reachKeysOf(const ViewFigures& view);
    void chooseColour();
    void switchLanguage();
    void nameControls(Language language);
    void showDisplay();

    // The engine's message boxes, as the window's.
    void ShowMessage(calc::MessageId id, std::u16string_view text, std::u16string_view title,
                     calc::MessageStyle style) override;

    Form1View& view_;
    calc::CalcState state_;
    std::u16string shownDisplay_;    // what the display shows
    std::optional<Rgb> textColour_;  // the colour dialog's: the last one confirmed
};

}  // namespace ui
