#pragma once
// Form1: the calculator's only window. It owns the one CalcState, builds its
// controls and menus from the tables, runs one operation per event and shows the
// display text after every operation that writes it.

#include <QMainWindow>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "ui/banner.h"
#include "ui/menus.h"
#include "ui/qt/message_box.h"

class QAction;
class QPushButton;
class QTimer;

namespace ui {

class ColorChooser;
class DisplayBox;

class Form1 final : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const calc::CalcState& state() const { return state_; }

    // The Timer event of Timer1, open so that tests can run the banner without
    // waiting for the clock.
    void bannerTick();

private:
    void createControls();
    void createMenus();
    void load();

    void pressKey(calc::Key key);
    void typedIntoDisplay(QChar character);
    void runMenuCommand(MenuCommand command);
    void showStandardView();
    void showScientificView();
    void switchLanguage();
    void showAbout();

    void setOuterWidth(int twips);
    void setDisplayWidth(int twips);
    void setDisplayHeight(int twips);
    void showDisplay();
    void applyDisplayColour();

    QAction* menuItem(std::string_view name) const;
    QPushButton* keyControl(std::string_view name) const;

    calc::CalcState state_;
    ModalMessages messages_{*this};
    QWidget* client_ = nullptr;
    DisplayBox* t1_ = nullptr;
    QTimer* const timer1_;
    ColorChooser* const commonDialog1_;
    Banner banner_{state_, *timer1_};
};

}  // namespace ui
