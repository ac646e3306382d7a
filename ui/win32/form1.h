#pragma once
// Form1: the calculator's only window. One window class whose procedure only
// dispatches; the window's state hangs on its handle. It builds its controls and
// menus from the tables and passes every event to its Form1Presenter, which decides
// what happens; Form1 itself only carries that out with Win32's means.

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "ui/controls.h"
#include "ui/form1_presenter.h"
#include "ui/form1_view.h"
#include "ui/menus.h"
#include "ui/win32/color_chooser.h"
#include "ui/win32/fonts.h"
#include "ui/win32/form1_system.h"
#include "ui/win32/menu_bar.h"

namespace ui::win32 {

// Control ids: a key's is its row in the control table after the first.
inline constexpr WORD kT1Id = 10;
inline constexpr WORD kFirstKeyId = 100;
inline constexpr UINT_PTR kTimer1Id = 1;

constexpr WORD KeyId(std::size_t row) { return static_cast<WORD>(kFirstKeyId + row); }

// Initialises the common controls, creates the window and its controls and runs the
// start-up steps; the caller shows it. The window uses `system` while it lives.
HWND CreateForm1(HINSTANCE instance, Form1System& system);

// What the message loop does before TranslateMessage: the menu's shortcuts first,
// so that they win over the display's own, then the keyboard's moves between
// controls. Returns whether the message was handled.
bool PreTranslateForm1Message(HWND form, MSG& message);

class Form1 final : private Form1View {
public:
    // Made by the window procedure when the window is created, deleted when it goes.
    Form1(HWND window, Form1System& system);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;
    static Form1* FromHandle(HWND window);

    const calc::CalcState& state() const { return presenter_.state(); }

    // The handlers the window procedure dispatches to, and the display's characters.
    BOOL OnCreate(HWND window, LPCREATESTRUCTW create);
    void OnCommand(HWND window, int id, HWND control, UINT notification);
    void OnTimer(HWND window, UINT id);
    HBRUSH OnCtlColorStatic(HWND window, HDC dc, HWND control, int type);
    void OnPaint(HWND window);
    void OnActivate(HWND window, UINT state, HWND other, BOOL minimized);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    // WM_NEXTDLGCTL: to the control `control` names, or else to the next (0) or previous one.
    void OnNextControl(WPARAM control, bool named);
    void OnDestroy(HWND window);
    // Before the window loses the focus to a minimise, which takes it from the control first.
    void keepFocus();
    // A WM_GETOBJECT to the window or the display, where a client starts: the
    // window's own or the one with the focus at start-up.
    void accessibilityAsked();
    void typedIntoDisplay(wchar_t character);
    bool pressFocusedKey();

private:
    friend bool PreTranslateForm1Message(HWND, MSG&);

    void createControls(HINSTANCE instance);
    void placeControls();
    void loadSmallIcon();
    void keepClientHeight();
    void groupReachableKeys();
    HWND toolTips();
    int pixels(int twips) const { return TwipsToPixels(twips, static_cast<int>(dpi_)); }

    // Form1View: what the presenter asks, in Win32's terms.
    void setOuterWidth(int twips) override;
    void setDisplayWidth(int twips) override;
    void setDisplayHeight(int twips) override;
    void setKeyReachable(KeyRef key, bool reachable) override;
    std::optional<KeyRef> focusedKey() const override;
    void focusDisplay() override { SetFocus(t1_); }
    void setMenuChecked(MenuRef entry, bool checked) override { menus_.setChecked(entry.index, checked); }
    void setMenuEnabled(MenuRef entry, bool enabled) override { menus_.setEnabled(entry.index, enabled); }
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
    void endProgram() override { DestroyWindow(window_); }

    HWND window_;
    Form1System& system_;
    UINT dpi_;
    ColorChooser commonDialog1_{window_};
    MenuBar menus_;
    // The controls' accessible names and the keys out of reach, handed to the
    // accessibility layer at start-up while a screen reader runs, else once a client
    // first asks for the window or the display: COM and its service take a megabyte
    // that a user without one would pay for nothing.
    std::unique_ptr<Annotations> accessibility_;
    std::u16string displayName_;
    std::array<std::u16string, kKeyControls.size()> keyNames_;
    std::unique_ptr<ControlFonts> fonts_;
    HWND t1_ = nullptr;
    std::array<HWND, kKeyControls.size()> keys_{};
    std::array<bool, kKeyControls.size()> reachable_{};
    HWND toolTips_ = nullptr;  // made at the first tool tip: English shows none
    bool toolTipsTried_ = false;
    HICON smallIcon_ = nullptr;
    COLORREF displayColour_;
    // In twips, for a move to a screen of another DPI.
    int outerWidth_ = kClientWidthWhenCreated;
    int displayWidth_ = kDisplayRect.width;
    int displayHeight_ = kDisplayRect.height;
    HWND focus_ = nullptr;  // where the focus returns when the window is active again
    // The boxes open over the window: one while a box shows, more never.
    int boxesOpen_ = 0;
    struct BoxOpen {
        explicit BoxOpen(int& open) : open_(open) { ++open_; }
        ~BoxOpen() { --open_; }
        BoxOpen(const BoxOpen&) = delete;
        BoxOpen& operator=(const BoxOpen&) = delete;
        int& open_;
    };
    Form1Presenter presenter_{*this};
};

}  // namespace ui::win32
