#pragma once
// Form1: the calculator's only window. It owns the one CalcState, builds its
// controls and menus from the tables, runs one operation per event and, after
// each, shows the display text when the operation changed it.

#include <QMainWindow>
#include <array>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "ui/controls.h"
#include "ui/form1_steps.h"
#include "ui/menus.h"
#include "ui/qt/message_box.h"

class QAction;
class QTimer;

namespace ui {

class ColorChooser;
class DisplayBox;
class KeyButton;

class Form1 final : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const calc::CalcState& state() const { return state_; }

    // One tick of the banner's clock, open so that tests can run the banner down
    // without waiting for the clock.
    void bannerTick();

signals:
    // The window beeped: a key's step failed.
    void beeped();

private:
    friend struct Form1Steps;

    void createControls();
    void createMenus();
    void load();
    void placeOnScreen();

    // The steps Form1Steps takes through Qt.
    void setOuterWidth(int twips);
    void setDisplayWidth(int twips);
    void setDisplayHeight(int twips);
    void setMenuChecked(MenuRef entry, bool checked);
    void setMenuEnabled(MenuRef entry, bool enabled);
    std::u16string menuCaption(MenuRef entry) const;
    void setMenuCaption(MenuRef entry, std::u16string_view caption);
    void menuCaptionsChanged() {}
    void setToolTip(KeyRef key, std::u16string_view text);
    void showDisplay();
    void beep();
    void setTimer1(bool enabled);
    void chooseColor();
    void exit();

    void applyDisplayColour();

    QAction* menuEntry(MenuRef entry) const { return menuEntries_[entry.index]; }

    calc::CalcState state_;
    ModalMessages messages_{*this};
    QWidget* client_ = nullptr;
    DisplayBox* t1_ = nullptr;
    std::array<KeyButton*, kKeyControls.size()> keys_{};       // in the order of kKeyControls
    std::array<QAction*, kMenuEntries.size()> menuEntries_{};  // in the order of kMenuEntries
    QTimer* const timer1_;
    ColorChooser* const commonDialog1_;
};

}  // namespace ui
