#pragma once
// What the window suite asks of a front-end: the user's and the window system's
// verbs on the real Form1, and what can be read back from it. Each toolkit has one
// driver (tests/qt/, tests/win32/); the suite in this folder is written once against
// this class, so a new front-end passes the suite by writing a driver and nothing
// else. Controls and menu entries are named as in the window's tables ("T1",
// "Command15", "Shape1", "Sci").

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"

namespace windowsuite {

// In the client area's pixels at the window's DPI.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << '(' << r.left << ", " << r.top << "; " << r.width << " x " << r.height << ')';
}

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ')';
}

enum class BoxIcon { None, Exclamation, Other };

// A message box as it showed, before the driver closed it with its OK button.
struct ShownBox {
    std::u16string title;
    std::u16string text;
    BoxIcon icon;
    bool okButtonOnly;
    bool modalToForm;
};

enum class FocusedKey { Space, Enter, Escape };

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // The keys and the display.
    virtual void click(std::string_view key) = 0;  // one mouse click on the key
    virtual int beeps() const = 0;                 // how often the window beeped so far
    virtual std::u16string display() const = 0;    // what T1 shows
    // T1 shows the end of its text, its last character whole at its right edge: where
    // the digits being typed are.
    virtual bool displayEndInSight() const = 0;
    virtual const calc::CalcState& state() const = 0;
    // A character typed while T1 has the focus, which the driver gives it first.
    virtual void type(char16_t character) = 0;
    virtual void tickTimer1() = 0;  // one tick of the banner's clock, without waiting for it
    virtual bool timer1Running() const = 0;

    // The menus.
    virtual void choose(std::string_view item) = 0;  // as a click on the item in its menu
    // Ctrl and a letter, pressed on the control that has the focus.
    virtual void pressCtrl(char letter) = 0;
    virtual std::u16string menuCaption(std::string_view entry) const = 0;
    virtual bool menuChecked(std::string_view item) const = 0;
    virtual bool menuEnabled(std::string_view entry) const = 0;
    virtual bool ended() const = 0;  // the program has ended: the window is gone

    // The window and its controls.
    virtual std::u16string windowCaption() const = 0;
    virtual std::u16string caption(std::string_view key) const = 0;
    virtual bool enabled(std::string_view control) const = 0;
    virtual std::u16string toolTip(std::string_view key) const = 0;  // "" for none
    // What a screen reader calls the display or a key; nullopt where the platform keeps
    // no name that can be read back.
    virtual std::optional<std::u16string> accessibleName(std::string_view control) const = 0;
    // Of the display, a key or an outline.
    virtual PixelRect geometry(std::string_view control) const = 0;
    virtual PixelRect clientArea() const = 0;  // at (0, 0): the part of the window below the menu bar
    virtual int dpi() const = 0;
    // As when the window moves to a screen of that many dots per inch.
    virtual void moveToDpi(int dpi) = 0;

    // The modal boxes: every message box is answered with OK and kept; every colour
    // dialog is answered as last set (nullopt: cancelled).
    virtual std::vector<ShownBox> takeBoxes() = 0;  // the boxes shown since the last call, in order
    virtual void answerColorDialogs(std::optional<Rgb> choice) = 0;
    virtual int colorDialogsOpened() const = 0;
    virtual bool colorDialogsModalToForm() const = 0;
    virtual Rgb displayColour() const = 0;     // T1's text colour
    virtual Rgb windowTextColour() const = 0;  // the system's, which T1 starts with

    // The keyboard focus.
    virtual std::string focus() const = 0;  // the control that has it; "" for none of Form1's
    virtual void setFocus(std::string_view control) = 0;
    virtual void tab(bool backwards) = 0;  // Tab or Shift+Tab
    virtual void pressFocused(FocusedKey key) = 0;
};

// Made by each front-end's driver: a new Form1 after start-up, shown and active,
// at 96 dpi, with a driver that answers its boxes.
std::unique_ptr<WindowDriver> StartForm1();

}  // namespace windowsuite
