#pragma once
// What Form1 asks of the system beyond its windows, where the Windows API gives no way to
// read the result back: the beep, Timer1's clock, what a screen reader learns of the
// controls, and whether each paint gave its device context back. The program hands the
// window TheSystem(); a test may hand it one that also keeps what the window asked.

#include <windows.h>

#include <memory>
#include <string_view>

#include "ui/win32/dpi.h"

namespace ui::win32 {

// A screen reader's view of the controls beyond what Win32 tells it.
class Annotations {
public:
    virtual ~Annotations() = default;
    // Where the system refuses a name, a screen reader hears the control's own text.
    virtual void setName(HWND control, std::u16string_view name) = 0;
    // Off the screen, a control has that state alone: it can be neither seen nor
    // focused. Back on it, the control's own states count again.
    virtual void setOffScreen(HWND control, bool offScreen) = 0;
    // Takes a control's annotations away again, before the control goes.
    virtual void clear(HWND control) = 0;
};

class Form1System {
public:
    virtual void beep() = 0;
    // Starts or stops the timer `id` of `window`, which then sends WM_TIMER every `intervalMs`.
    virtual void runTimer(HWND window, UINT_PTR id, UINT intervalMs, bool running) = 0;
    // Made when a screen reader first asks, and kept while the window lives.
    virtual std::unique_ptr<Annotations> annotations() = 0;
    virtual const DpiFunctions& dpiFunctions() const = 0;
    // BeginPaint and EndPaint: a paint left unended keeps its device context for good.
    virtual HDC beginPaint(HWND window, PAINTSTRUCT& paint) = 0;
    virtual void endPaint(HWND window, const PAINTSTRUCT& paint) = 0;

protected:
    ~Form1System() = default;
};

// MessageBeep, SetTimer and KillTimer, Active Accessibility's property service, the DPI
// functions this system has, and BeginPaint and EndPaint.
Form1System& TheSystem();

}  // namespace ui::win32
