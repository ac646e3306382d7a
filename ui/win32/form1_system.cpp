/*
 * Forwards each request the window makes of the system to the Win32 call or project helper that
 * serves it, through one shared object that holds no state.
 */
#include "ui/win32/form1_system.h"

#include "ui/win32/accessibility.h"

namespace ui::win32 {

namespace {

class SystemOfWindows final : public Form1System {
public:
    void beep() override { MessageBeep(MB_OK); }
    void runTimer(HWND window, UINT_PTR id, UINT intervalMs, bool running) override {
        // Starting a timer that already runs under this window and id replaces it, so the interval
        // begins anew.
        if (running)
            SetTimer(window, id, intervalMs, nullptr);
        else
            KillTimer(window, id);
    }
    std::unique_ptr<Annotations> annotations() override { return std::make_unique<Accessibility>(); }
    const DpiFunctions& dpiFunctions() const override { return SystemDpiFunctions(); }
    HDC beginPaint(HWND window, PAINTSTRUCT& paint) override { return BeginPaint(window, &paint); }
    void endPaint(HWND window, const PAINTSTRUCT& paint) override { EndPaint(window, &paint); }
};

}  // namespace

Form1System& TheSystem() {
    static SystemOfWindows system;
    return system;
}

}  // namespace ui::win32
