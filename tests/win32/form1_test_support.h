#pragma once
// What the Win32 window tests share: a started Form1 in this process, driven with
// the messages the system would send (BM_CLICK, WM_COMMAND, WM_CHAR, WM_TIMER) and
// read back through the window's own handles, and answers to the modal dialogs it
// opens: each runs its own message loop, so the answer comes from a hook inside it.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/recording_messages.h"
#include "ui/win32/accessibility.h"
#include "ui/win32/form1.h"
#include "ui/win32/form1_system.h"

namespace win32test {

std::u16string WindowText(HWND window);
// A control's place in its window's client area, in pixels.
RECT ClientPixels(HWND control);

// Where the display's box shows text: its formatting rectangle.
RECT TextArea(HWND t1);
// The left edge of a character as the box lays it out, in its client area: left of the
// text area when the box has scrolled it out of sight.
int LeftOf(HWND t1, std::size_t index);
// The box's last character lies whole in its text area, against its right edge.
bool DisplayEndInSight(HWND t1);

// What a screen reader reads of a control through Active Accessibility: its name, and
// whether it is off the screen. The first question makes Form1 hand its names over.
struct Heard {
    std::u16string name;
    bool offScreen;
};
Heard HeardOf(HWND control);

// The system the tests hand the window: the real one, and what the window asked of it,
// which the Windows API does not tell: the beeps, whether Timer1 runs, each control's
// name and off-screen mark as the window handed them to the screen reader's service, and
// its paints (Wine counts no device contexts, so a paint never ended shows nowhere else).
class RecordingSystem final : public ui::win32::Form1System {
public:
    // With this system's DPI functions, or none, as on Windows 7 and 8.1.
    enum class DpiFunctionsOf { ThisSystem, OlderWindows };
    explicit RecordingSystem(DpiFunctionsOf dpi) : dpi_(dpi) {}

    struct Annotated {
        std::u16string name;
        bool offScreen = false;
    };

    void beep() override;
    void runTimer(HWND window, UINT_PTR id, UINT intervalMs, bool running) override;
    std::unique_ptr<ui::win32::Annotations> annotations() override;
    const ui::win32::DpiFunctions& dpiFunctions() const override;
    HDC beginPaint(HWND window, PAINTSTRUCT& paint) override;
    void endPaint(HWND window, const PAINTSTRUCT& paint) override;

    int beeps() const { return beeps_; }
    bool timerRunning() const { return timerRunning_; }
    // How often the window made its annotations: once, at a screen reader's first question.
    int annotationsMade() const { return annotationsMade_; }
    // Nothing for a control the window has not annotated.
    std::optional<Annotated> annotated(HWND control) const;
    // Whether the platform's service took every annotation, so that a screen reader reads
    // them back (not Wine 8's, which answers E_NOTIMPL). Also while none was made yet.
    bool platformKeepsAnnotations() const { return platform_ == nullptr || platform_->result() == S_OK; }
    int paintsBegun() const { return paintsBegun_; }
    int paintsEnded() const { return paintsEnded_; }

private:
    class Recorder;

    DpiFunctionsOf dpi_;
    int beeps_ = 0;
    bool timerRunning_ = false;
    int annotationsMade_ = 0;
    std::map<HWND, Annotated> annotated_;
    const ui::win32::Accessibility* platform_ = nullptr;
    int paintsBegun_ = 0;
    int paintsEnded_ = 0;
};

// What a screen reader learns of a control: as it reads it back where the platform keeps
// annotations, else as the window handed them over (the first question hands them over).
Heard AnnotationsOf(const RecordingSystem& system, HWND control);

class StartedForm1 {
public:
    // Created, shown and active, with the focus where start-up put it.
    explicit StartedForm1(RecordingSystem::DpiFunctionsOf dpi = RecordingSystem::DpiFunctionsOf::ThisSystem);
    // Destroys the window unless the test ended it, and takes the quit message away.
    ~StartedForm1();
    StartedForm1(const StartedForm1&) = delete;
    StartedForm1& operator=(const StartedForm1&) = delete;

    HWND window() const { return window_; }
    ui::win32::Form1& form() const { return *ui::win32::Form1::FromHandle(window_); }
    const RecordingSystem& system() const { return system_; }
    HWND t1() const;
    HWND key(std::size_t row) const;
    HWND keyWithCaption(std::string_view caption) const;
    HWND keyNamed(std::string_view name) const;
    std::u16string display() const { return WindowText(t1()); }

    void click(std::string_view caption) const;
    // The menu item of a row of the menu table, chosen as the menu chooses it.
    void choose(std::size_t menuRow) const;
    // A key through the message loop's translation, to the control with the focus,
    // with Ctrl or Shift held or neither.
    void pressKey(WPARAM virtualKey, BYTE heldKey = 0) const;
    // WM_KEYDOWN or WM_KEYUP alone, through the loop's translation.
    void keyMessage(UINT kind, WPARAM virtualKey) const;
    void type(wchar_t character) const;
    void tick() const;

    // A menu row's text as the menu holds it, its shortcut after a tab; the caption before it.
    std::u16string menuText(std::size_t row) const;
    std::u16string menuCaption(std::size_t row) const;
    bool menuChecked(std::size_t row) const;
    bool menuEnabled(std::size_t row) const;
    // "" for a key without a tool tip.
    std::u16string toolTip(std::size_t row) const;
    // The colour the display's text is drawn in.
    COLORREF displayColour() const;

private:
    RecordingSystem system_;
    HWND window_;
};

// While it lives, hands every dialog that opens on this thread to `answer`, once the
// dialog has initialised itself; `answer` must close it.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(HWND dialog)> answer);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

private:
    HHOOK hook_;
};

struct ShownBox {
    calc::ShownMessage message;  // a box other than OK alone, with no icon or the exclamation, has style -1
    bool modalToForm;
};

// Whether a dialog is owned by the window and keeps it disabled while it is open.
bool ModalTo(HWND dialog, HWND form);
// What a message box shows, read when it has initialised itself.
ShownBox ReadMessageBox(HWND box, HWND form);
bool IsColorDialog(HWND dialog);
// Confirms `choice` in a colour dialog, or cancels it when there is none; returns
// the colour the dialog opened on.
COLORREF AnswerColorDialog(HWND dialog, std::optional<COLORREF> choice);

// Answers each colour dialog: confirms `choice`, or cancels when there is none, and
// keeps the colour each dialog opened on.
class ColorDialogAnswerer {
public:
    explicit ColorDialogAnswerer(std::optional<COLORREF> choice);
    const std::vector<COLORREF>& openedOn() const { return openedOn_; }

private:
    std::vector<COLORREF> openedOn_;
    DialogAnswerer answerer_;
};

}  // namespace win32test
