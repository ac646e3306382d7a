/*
 * Looks up the newer DPI functions in user32 by name and gives each a fallback where it is
 * missing. The wrappers work on the table they are handed and test its pointer before the call.
 */
#include "ui/win32/dpi.h"

namespace ui::win32 {

namespace {

template <class Function>
void Find(HMODULE module, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

const DpiFunctions& SystemDpiFunctions() {
    static const DpiFunctions functions = [] {
        DpiFunctions found;
        // Takes no reference, so nothing is freed later.
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        Find(user32, "GetDpiForWindow", found.getDpiForWindow);
        Find(user32, "GetSystemMetricsForDpi", found.getSystemMetricsForDpi);
        Find(user32, "AdjustWindowRectExForDpi", found.adjustWindowRectExForDpi);
        return found;
    }();
    return functions;
}

UINT WindowDpi(const DpiFunctions& functions, HWND window) {
    const UINT dpi = functions.getDpiForWindow ? functions.getDpiForWindow(window) : 0;
    // Zero stands for a missing function and also for GetDpiForWindow's own failure on an invalid
    // window; both give 96.
    return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int SystemMetric(const DpiFunctions& functions, int index, UINT dpi) {
    return functions.getSystemMetricsForDpi ? functions.getSystemMetricsForDpi(index, dpi) : GetSystemMetrics(index);
}

RECT OuterRect(const DpiFunctions& functions, RECT client, DWORD style, DWORD exStyle, UINT dpi) {
    // TRUE reserves one menu line only; Form1::keepClientHeight makes up for a bar that wraps.
    if (functions.adjustWindowRectExForDpi)
        functions.adjustWindowRectExForDpi(&client, style, TRUE, exStyle, dpi);
    else
        AdjustWindowRectEx(&client, style, TRUE, exStyle);
    return client;
}

}  // namespace ui::win32
