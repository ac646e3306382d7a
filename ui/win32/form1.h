#pragma once
// Form1: the calculator's only window. One window class whose procedure only
// dispatches; the window's state hangs on its handle. It owns the one CalcState,
// builds its controls and menus from the tables, runs one operation per event and
// shows the display text after every operation that writes it.

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "ui/controls.h"
#include "ui/form1_steps.h"
#include "ui/menus.h"
#include "ui/win32/color_chooser.h"
#include "ui/win32/fonts.h"
#include "ui/win32/menu_bar.h"
#include "ui/win32/message_box.h"

namespace ui::win32 {

// Control ids: a key's is its row in the control table after the first.
inline constexpr WORD kT1Id = 10;
inline constexpr WORD kFirstKeyId = 100;
inline constexpr UINT_PTR kTimer1Id = 1;

constexpr WORD KeyId(std::size_t row) { return static_cast<WORD>(kFirstKeyId + row); }

// An edit box lays its line out in a time that grows with the square of its length
// under Wine (100,000 characters take 13 s a change), so a longer display shows its
// end, the part a person reads, after an ellipsis.
inline constexpr std::size_t kDisplayShownCharacters = 1024;

// Creates the window and its controls and runs the start-up steps; the caller
// shows it. Common controls must have been initialised.
HWND CreateForm1(HINSTANCE instance);

// What the message loop does before TranslateMessage: the menu's shortcuts first,
// so that they win over the display's own, then the keyboard's moves between
// controls. Returns whether the message was handled.
bool PreTranslateForm1Message(HWND form, MSG& message);

class Form1 {
public:
    // Made by the window procedure when the window is created, deleted when it goes.
    explicit Form1(HWND window);
    static Form1* FromHandle(HWND window);

    const calc::CalcState& state() const { return state_; }
    const MenuBar& menus() const { return menus_; }
    bool timer1Enabled() const { return timer1Enabled_; }
    // How often a failed key beeped.
    int beeps() const { return beeps_; }

    // The handlers the window procedure dispatches to, and the display's characters.
    BOOL OnCreate(HWND window, LPCREATESTRUCTW create);
    void OnCommand(HWND window, int id, HWND control, UINT notification);
    void OnTimer(HWND window, UINT id);
    HBRUSH OnCtlColorStatic(HWND window, HDC dc, HWND control, int type);
    void OnPaint(HWND window);
    void OnActivate(HWND window, UINT state, HWND other, BOOL minimized);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnDestroy(HWND window);
    void typedIntoDisplay(wchar_t character);
    bool pressFocusedKey();

private:
    friend bool PreTranslateForm1Message(HWND, MSG&);
    friend struct ui::Form1Steps;

    void createControls(HINSTANCE instance);
    void load();

    // The steps Form1Steps takes through Win32.
    void setOuterWidth(int twips);
    void setDisplayWidth(int twips);
    void setDisplayHeight(int twips);
    void setMenuChecked(MenuRef entry, bool checked) { menus_.setChecked(entry.index, checked); }
    void setMenuEnabled(MenuRef entry, bool enabled) { menus_.setEnabled(entry.index, enabled); }
    std::u16string menuCaption(MenuRef entry) const;
    void setMenuCaption(MenuRef entry, std::u16string_view caption) { menus_.setCaption(entry.index, caption); }
    void menuCaptionsChanged();
    void setToolTip(KeyRef key, std::u16string_view text);
    void showDisplay();
    void beep();
    void setTimer1(bool enabled);
    void chooseColor() { commonDialog1_.ShowColor(); }
    void exit() { DestroyWindow(window_); }

    void keepClientHeight();
    void placeControls();
    void applyDisplayColour();
    HWND toolTips();

    HWND window_;
    UINT dpi_;
    calc::CalcState state_;
    ModalMessages messages_{window_};
    ColorChooser commonDialog1_{window_};
    MenuBar menus_;
    std::unique_ptr<ControlFonts> fonts_;
    HWND t1_ = nullptr;
    std::array<HWND, kKeyControls.size()> keys_{};
    HWND toolTips_ = nullptr;      // made at the first language switch: English shows none
    std::u16string shownDisplay_;  // what T1 shows
    COLORREF displayColour_;
    bool timer1Enabled_ = false;
    int beeps_ = 0;
    int outerWidth_ = kClientWidthWhenCreated;  // in twips, for a move to a screen of another DPI
    HWND focus_ = nullptr;                      // where the focus returns when the window is active again
};

}  // namespace ui::win32
