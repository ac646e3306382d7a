// The window suite's driver for the Win32 window, under Wine: the messages the
// system would send to the real Form1 in this process, read back through the
// window's handles. Modal boxes run their own message loop, so one hook inside it
// answers whichever dialog opens.

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "tests/win32/form1_test_support.h"
#include "tests/window/window_driver.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/win32/win32_text.h"

namespace windowsuite {
namespace {

// The DPI the window is taken to start at; moveToDpi scales from it the first time.
constexpr int kBaseDpi = USER_DEFAULT_SCREEN_DPI;

Rgb ToRgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The two outlines are drawn on the window's surface, not windows of their own, so
// their places are read off its pixels: the lines in the window-text colour where no
// control covers them. Shape1 is the box around all of them; Shape2, inside it, the
// box around the rest. For the reading the window moves to the screen's left edge
// and widens, so that no line lies beyond its edge or the screen's, then goes back.
struct Outlines {
    PixelRect shape1;
    PixelRect shape2;
};

// Moves, resizes and repaints the window, so the form handles real size and paint messages even
// though the callers only read. Both outlines come from one reading.
Outlines ReadOutlines(HWND window) {
    RECT saved;
    GetWindowRect(window, &saved);
    // Keeps the window's stacking and activation, so that a reading does not disturb the focus.
    constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;
    // A window from 200 to 600 goes to 0 and becomes 800 wide; its top and height stay.
    SetWindowPos(window, nullptr, 0, saved.top, 2 * (saved.right - saved.left), saved.bottom - saved.top, kQuietly);
    // Paints the window and its controls before returning, so the copy below does not catch stale
    // pixels.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO format{};
    // The negative height puts row 0 at the top, as in client coordinates. With 32 bits a pixel,
    // rows need no padding, so pixel (x, y) is at y * width + x.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC screen = GetDC(window);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; it must be done before `bits` is read directly.
    GdiFlush();

    // One flag per client pixel. Controls are marked so that their black text or borders are not
    // taken for outline.
    std::vector<bool> covered(static_cast<std::size_t>(width) * height);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const RECT r = win32test::ClientPixels(child);
        // Clipped to the client area, since a control reaching past it would index outside the
        // flags.
        for (int y = std::max(0L, r.top); y < std::min<LONG>(height, r.bottom); ++y)
            for (int x = std::max(0L, r.left); x < std::min<LONG>(width, r.right); ++x)
                covered[static_cast<std::size_t>(y) * width + x] = true;
    }
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // A COLORREF has red in its low byte, a bitmap pixel has blue there, so the two are swapped:
    // RGB(1, 2, 3) is 0x030201 as a COLORREF and 0x010203 as a pixel.
    const DWORD textPixel = (DWORD{GetRValue(text)} << 16) | (DWORD{GetGValue(text)} << 8) | GetBValue(text);
    std::vector<POINT> line;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            // The top byte of such a pixel is unused and is masked off before comparing.
            if (!covered[at] && (static_cast<const DWORD*>(bits)[at] & 0xFFFFFF) == textPixel) line.push_back({x, y});
        }
    // A bitmap has to be deselected before it can be deleted. `bits` dies with it, so the points
    // are collected first.
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    SetWindowPos(window, nullptr, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top, kQuietly);

    // Starts inside out, so that the first point sets all four sides. Both end pixels count: x
    // from 10 to 14 is 5 wide. No points give an empty PixelRect.
    const auto box = [](const std::vector<POINT>& points) {
        RECT r{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
        for (const POINT& p : points)
            r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
        return points.empty() ? PixelRect{} : PixelRect{r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1};
    };
    const PixelRect outer = box(line);
    std::vector<POINT> inside;
    // Drops the points on Shape1's four sides, which works while its line is one pixel thick. With
    // left 5 and width 100, columns 5 and 104 go; what remains is Shape2.
    for (const POINT& p : line)
        if (p.x != outer.left && p.y != outer.top && p.x != outer.left + outer.width - 1 &&
            p.y != outer.top + outer.height - 1)
            inside.push_back(p);
    return {outer, box(inside)};
}

// Turns the suite's name into the row number that StartedForm1 takes. An unknown name throws, so a
// misspelt one does not pass for another entry.
std::size_t MenuRow(std::string_view name) {
    for (std::size_t row = 0; row < ui::kMenuEntries.size(); ++row)
        if (ui::kMenuEntries[row].name == name) return row;
    throw std::invalid_argument("Form1 has no menu entry " + std::string(name));
}

std::size_t KeyRow(std::string_view name) {
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row)
        if (ui::kKeyControls[row].name == name) return row;
    throw std::invalid_argument("Form1 has no key " + std::string(name));
}

// Translates the suite's names into rows and handles and leaves the messages to StartedForm1.
// Dialogs are answered inside the call that opens them, so when click or choose returns, the
// results are already in the members below.
class Win32Driver final : public WindowDriver {
public:
    Win32Driver()
        : answerer_([this](HWND dialog) {
              // A dialog without the colour dialog's red box is read as a message box.
              if (win32test::IsColorDialog(dialog)) {
                  ++colorDialogsOpened_;
                  // Once false it stays false. It is also true when no colour dialog has opened,
                  // so check the count with it.
                  colorDialogsModal_ = colorDialogsModal_ && win32test::ModalTo(dialog, form_.window());
                  win32test::AnswerColorDialog(dialog, colourChoice_);
                  return;
              }
              const win32test::ShownBox box = win32test::ReadMessageBox(dialog, form_.window());
              const auto style = box.message.style;
              // A box with two buttons has style -1 and becomes BoxIcon::Other with false after
              // it; so does one with OK alone and another icon.
              boxes_.push_back({box.message.title, box.message.text,
                                style == calc::MessageStyle::Plain         ? BoxIcon::None
                                : style == calc::MessageStyle::Exclamation ? BoxIcon::Exclamation
                                                                           : BoxIcon::Other,
                                style == calc::MessageStyle::Plain || style == calc::MessageStyle::Exclamation,
                                box.modalToForm});
              // Posted, so that the box closes from its own loop after it has finished
              // initialising.
              PostMessageW(dialog, WM_COMMAND, IDOK, 0);
          }) {}

    void click(std::string_view key) override { SendMessageW(control(key), BM_CLICK, 0, 0); }
    int beeps() const override { return form_.system().beeps(); }
    std::u16string display() const override { return form_.display(); }
    bool displayEndInSight() const override { return win32test::DisplayEndInSight(form_.t1()); }
    const calc::CalcState& state() const override { return form_.form().state(); }

    void type(char16_t character) override {
        // type sends straight to T1 wherever the focus is; it is moved here first, as it would be
        // for someone typing in the box.
        SetFocus(form_.t1());
        form_.type(static_cast<wchar_t>(character));
    }
    void tickTimer1() override { form_.tick(); }
    bool timer1Running() const override { return form_.system().timerRunning(); }

    void choose(std::string_view item) override { form_.choose(MenuRow(item)); }
    // A letter's virtual key code is its capital's character code, so pass capitals: 'C' is the C
    // key, while 'c' (0x63) would be 3 on the number pad.
    void pressCtrl(char letter) override { form_.pressKey(static_cast<WPARAM>(letter), VK_CONTROL); }
    std::u16string menuCaption(std::string_view entry) const override { return form_.menuCaption(MenuRow(entry)); }
    bool menuChecked(std::string_view item) const override { return form_.menuChecked(MenuRow(item)); }
    bool menuEnabled(std::string_view entry) const override { return form_.menuEnabled(MenuRow(entry)); }
    bool ended() const override { return !IsWindow(form_.window()); }

    std::u16string windowCaption() const override { return win32test::WindowText(form_.window()); }
    std::u16string caption(std::string_view key) const override { return win32test::WindowText(control(key)); }
    bool enabled(std::string_view name) const override { return IsWindowEnabled(control(name)) != FALSE; }
    std::u16string toolTip(std::string_view key) const override { return form_.toolTip(KeyRow(key)); }
    std::optional<std::u16string> accessibleName(std::string_view name) const override {
        // Read back where the platform keeps the names; under Wine 8, whose property service keeps
        // nothing, the names the window handed to it.
        return win32test::AnnotationsOf(form_.system(), control(name)).name;
    }
    PixelRect geometry(std::string_view name) const override {
        // Each outline asked for costs a full reading, with the window moved and put back.
        if (name == "Shape1") return ReadOutlines(form_.window()).shape1;
        if (name == "Shape2") return ReadOutlines(form_.window()).shape2;
        const RECT r = win32test::ClientPixels(control(name));
        return PixelRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    PixelRect clientArea() const override {
        RECT client;
        GetClientRect(form_.window(), &client);
        return {0, 0, client.right, client.bottom};
    }
    int dpi() const override { return dpi_; }
    // Plays the system's part: it suggests a rectangle with the same top left corner and a scaled
    // size, and the form decides what to do with it. From 96 to 144, a window 400 wide is offered
    // 600.
    void moveToDpi(int dpi) override {
        RECT suggested;
        GetWindowRect(form_.window(), &suggested);
        suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, dpi, dpi_);
        suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, dpi, dpi_);
        SendMessageW(form_.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        // Set last, because the scaling above needs the old value.
        dpi_ = dpi;
    }

    // Empties the list, so a box is handed out once.
    std::vector<ShownBox> takeBoxes() override { return std::exchange(boxes_, {}); }
    // Holds for later colour dialogs until it is called again; with no choice they are cancelled,
    // as they are before the first call.
    void answerColorDialogs(std::optional<Rgb> choice) override {
        colourChoice_.reset();
        if (choice) colourChoice_ = RGB(choice->red, choice->green, choice->blue);
    }
    int colorDialogsOpened() const override { return colorDialogsOpened_; }
    bool colorDialogsModalToForm() const override { return colorDialogsModal_; }
    Rgb displayColour() const override { return ToRgb(form_.displayColour()); }
    Rgb windowTextColour() const override { return ToRgb(GetSysColor(COLOR_WINDOWTEXT)); }

    // Null is ruled out before comparing, or a missing control's null handle would match having no
    // focus. A focus anywhere else gives "".
    std::string focus() const override {
        const HWND focused = GetFocus();
        if (focused && focused == form_.t1()) return "T1";
        for (const ui::KeyControl& key : ui::kKeyControls)
            if (focused && focused == form_.keyNamed(key.name)) return std::string(key.name);
        return "";
    }
    void setFocus(std::string_view name) override { SetFocus(control(name)); }
    void tab(bool backwards) override { form_.pressKey(VK_TAB, backwards ? VK_SHIFT : 0); }
    void pressFocused(FocusedKey key) override {
        switch (key) {
        case FocusedKey::Space: return form_.pressKey(VK_SPACE);
        case FocusedKey::Enter: return form_.pressKey(VK_RETURN);
        case FocusedKey::Escape: return form_.pressKey(VK_ESCAPE);
        }
    }

private:
    // T1 is looked up apart from the keys; other names go to keyNamed, which throws for one its
    // table lacks.
    HWND control(std::string_view name) const { return name == "T1" ? form_.t1() : form_.keyNamed(name); }

    // Declared before answerer_, so the window exists when the hook starts and outlives it. A
    // dialog opened during start-up would not be answered.
    win32test::StartedForm1 form_;
    win32test::DialogAnswerer answerer_;
    int dpi_ = kBaseDpi;
    std::vector<ShownBox> boxes_;
    // Empty means cancel.
    std::optional<COLORREF> colourChoice_;
    int colorDialogsOpened_ = 0;
    bool colorDialogsModal_ = true;
};

}  // namespace

std::unique_ptr<WindowDriver> StartForm1() { return std::make_unique<Win32Driver>(); }

}  // namespace windowsuite
