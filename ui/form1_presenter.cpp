#include "ui/form1_presenter.h"

#include "ui/banner.h"
#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/display_text.h"

namespace ui {

void Form1Presenter::start() {
    view_.setOuterWidth(kOuterWidthAfterStartUp);
    calc::InitialDivMessage(state_);
    view_.setMenuChecked("standard", true);
    view_.setDisplayHeight(kDisplayRect.height);
    view_.setMenuEnabled("Fontitem", false);
    calc::InitialValues(state_);
    showDisplay();
    // The window starts in the standard view and in the first language.
    reachKeysOf(kStandardView);
    view_.showLanguage(Language{});
    nameControls(Language{});
}

void Form1Presenter::pressKey(calc::Key key) {
    // A failed step leaves the state as far as the key got; the user hears it.
    if (!calc::press(state_, key, *this)) view_.beep();
    showDisplay();
}

void Form1Presenter::typeIntoDisplay(char16_t character) {
    if (!BannerKeyPress(state_, character)) return;
    view_.setTimer1Running(true);
    showDisplay();
}

void Form1Presenter::tickTimer1() {
    if (BannerTick(state_)) view_.setTimer1Running(false);
    showDisplay();
}

void Form1Presenter::choose(MenuCommand command) {
    switch (command) {
    case MenuCommand::None: break;
    case MenuCommand::Exit: view_.endProgram(); break;  // nothing to save, nothing to ask
    case MenuCommand::StandardView: showStandardView(); break;
    case MenuCommand::ScientificView: showScientificView(); break;
    case MenuCommand::ChooseColor: chooseColour(); break;
    case MenuCommand::SwitchLanguage: switchLanguage(); break;
    // The maker's text is in no language's column.
    case MenuCommand::About: view_.showMessage(kAboutText, kAboutTitle, calc::MessageStyle::Plain, std::nullopt); break;
    }
}

void Form1Presenter::showStandardView() {
    view_.setOuterWidth(kStandardView.outerWidth);
    view_.setMenuChecked("standard", true);
    view_.setMenuChecked("Sci", false);
    view_.setDisplayWidth(kStandardView.displayWidth);
    view_.setDisplayHeight(kDisplayRect.height);
    reachKeysOf(kStandardView);
}

void Form1Presenter::showScientificView() {
    view_.setOuterWidth(kScientificView.outerWidth);
    view_.setDisplayWidth(kScientificView.displayWidth);
    view_.setMenuChecked("Sci", true);
    view_.setMenuChecked("standard", false);
    reachKeysOf(kScientificView);
}

void Form1Presenter::reachKeysOf(const ViewFigures& view) {
    for (std::size_t row = 0; row < kKeyControls.size(); ++row)
        view_.setKeyReachable(KeyRef(row), Reaches(view, kKeyControls[row]));
    // A key out of reach cannot keep the focus either; the display takes it.
    if (const std::optional<KeyRef> focused = view_.focusedKey();
        focused && !Reaches(view, kKeyControls[focused->index]))
        view_.focusDisplay();
}

void Form1Presenter::chooseColour() {
    // A cancel keeps the colour; the display takes it at its next change.
    if (const std::optional<Rgb> confirmed = view_.chooseColour(textColour_)) textColour_ = confirmed;
}

void Form1Presenter::switchLanguage() {
    // The caption of Lang is the only record of the language shown.
    const Language next = NextLanguage(ShownLanguage(view_.menuCaption("Lang")));
    state_.Div_message = kDivMessage[next];
    view_.showLanguage(next);
    for (const MenuCaption& caption : kMenuCaptions) view_.setMenuCaption(caption.entry, caption.text[next], next);
    for (const KeyToolTip& tip : kKeyToolTips) view_.setToolTip(ControlOf(tip.key), tip.text[next], next);
    nameControls(next);
}

void Form1Presenter::nameControls(Language language) {
    view_.setDisplayAccessibleName(kDisplayName[language]);
    for (std::size_t row = 0; row < kKeyControls.size(); ++row)
        view_.setKeyAccessibleName(KeyRef(row), AccessibleName(kKeyControls[row], language));
}

void Form1Presenter::showDisplay() {
    // Writing the text a box already holds would still drop its selection and move
    // its caret; a step that leaves the display as it was keeps both. Each change
    // takes the colour last confirmed in the colour dialog. Every front-end's box
    // holds the same part of a long display.
    if (state_.Display == shownDisplay_) return;
    shownDisplay_ = state_.Display;
    view_.showDisplayText(ShownDisplayText(shownDisplay_));
    if (textColour_) view_.setDisplayColour(*textColour_);
}

void Form1Presenter::ShowMessage(calc::MessageId id, std::u16string_view text, std::u16string_view title,
                                 calc::MessageStyle style) {
    // The division message is the one the language switch sets, with the captions: it is in
    // the language shown. The engine's other messages are its own, in no column.
    const std::optional<Language> language =
        id == calc::MessageId::DivMessage ? std::optional(ShownLanguage(view_.menuCaption("Lang"))) : std::nullopt;
    view_.showMessage(text, title, style, language);
}

}  // namespace ui
