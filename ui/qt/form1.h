#pragma once
// Form1 on Qt Widgets: the calculator's only window. It builds its controls and
// menus from the tables, passes every event to its presenter, and carries out what
// the presenter asks through Qt.

#include <QMainWindow>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "ui/controls.h"
#include "ui/form1_presenter.h"
#include "ui/form1_view.h"
#include "ui/menus.h"

class QAction;
class QTimer;

namespace ui {

class ColorChooser;
class DisplayBox;
class KeyButton;

class Form1 final : public QMainWindow, private Form1View {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const calc::CalcState& state() const { return presenter_.state(); }

private:
    void createControls();
    void createMenus();
    // Names an entry of the menu table's row, gives it its shortcut and connects its command.
    void wireMenuEntry(std::size_t row, QAction& action);
    void placeOnScreen();

    // Form1View, through Qt.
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

    QAction* menuEntry(MenuRef entry) const { return menuEntries_[entry.index]; }

    Form1Presenter presenter_{*this};
    QWidget* client_ = nullptr;
    DisplayBox* t1_ = nullptr;
    std::array<KeyButton*, kKeyControls.size()> keys_{};       // in the order of kKeyControls
    std::array<QAction*, kMenuEntries.size()> menuEntries_{};  // in the order of kMenuEntries
    QTimer* const timer1_;
    ColorChooser* const commonDialog1_;
};

}  // namespace ui
