#pragma once
// What the Win32 Form1 does at start-up and for each event, step by step, until it
// runs on Form1Presenter as the Qt window does. Its Form1 makes this a friend and
// supplies the steps that touch its toolkit:
//   state_, messages_                     the one CalcState and the message boxes
//   setOuterWidth, setDisplayWidth, setDisplayHeight (twips)
//   setMenuChecked, setMenuEnabled, menuCaption, setMenuCaption (MenuRef)
//   menuCaptionsChanged                   after the language switch set them all
//   setToolTip (KeyRef)                   a key's tool tip in the language shown
//   showDisplay                           T1 shows Display if it changed
//   beep, setTimer1, chooseColor, exit

#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "ui/banner.h"
#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"

namespace ui {

struct Form1Steps {
    // Once the controls and menus exist: the start-up width and view, then the
    // initial state, which empties the display.
    template <class Form>
    static void Load(Form& form) {
        form.setOuterWidth(kOuterWidthAfterStartUp);
        calc::InitialDivMessage(form.state_);
        form.setMenuChecked("standard", true);
        form.setDisplayHeight(kDisplayRect.height);
        form.setMenuEnabled("Fontitem", false);
        calc::InitialValues(form.state_);
        form.showDisplay();
    }

    template <class Form>
    static void PressKey(Form& form, calc::Key key) {
        // A failed step leaves the state as far as the key got; the user hears it.
        if (!calc::press(form.state_, key, form.messages_)) form.beep();
        form.showDisplay();
    }

    template <class Form>
    static void TypedIntoDisplay(Form& form, char16_t character) {
        if (!BannerKeyPress(form.state_, character)) return;
        form.setTimer1(true);
        form.showDisplay();
    }

    template <class Form>
    static void TickBanner(Form& form) {
        if (BannerTick(form.state_)) form.setTimer1(false);
        form.showDisplay();
    }

    template <class Form>
    static void RunMenuCommand(Form& form, MenuCommand command) {
        switch (command) {
        case MenuCommand::None: break;
        case MenuCommand::Exit: form.exit(); break;  // nothing to save, nothing to ask
        case MenuCommand::StandardView: ShowStandardView(form); break;
        case MenuCommand::ScientificView: ShowScientificView(form); break;
        case MenuCommand::ChooseColor: form.chooseColor(); break;
        case MenuCommand::SwitchLanguage: SwitchLanguage(form); break;
        case MenuCommand::About: form.messages_.ShowMessage(kAboutText, kAboutTitle, calc::MessageStyle::Plain); break;
        }
    }

    template <class Form>
    static void ShowStandardView(Form& form) {
        form.setOuterWidth(kOuterWidthStandard);
        form.setMenuChecked("standard", true);
        form.setMenuChecked("Sci", false);
        form.setDisplayWidth(kDisplayRect.width);
        form.setDisplayHeight(kDisplayRect.height);
    }

    template <class Form>
    static void ShowScientificView(Form& form) {
        form.setOuterWidth(kOuterWidthScientific);
        form.setDisplayWidth(kDisplayWidthScientific);
        form.setMenuChecked("Sci", true);
        form.setMenuChecked("standard", false);
    }

    template <class Form>
    static void SwitchLanguage(Form& form) {
        // The caption of Lang is the only record of the language shown.
        const Language next = NextLanguage(ShownLanguage(form.menuCaption("Lang")));
        form.state_.Div_message = kDivMessage[next];
        for (const MenuCaption& caption : kMenuCaptions) form.setMenuCaption(caption.entry, caption.text[next]);
        form.menuCaptionsChanged();
        for (const KeyToolTip& tip : kKeyToolTips) form.setToolTip(ControlOf(tip.key), tip.text[next]);
    }
};

}  // namespace ui
