/*
 * Answers DPI questions through user32 functions looked up by name at run time, so that the
 * program does not need them in order to load. The wrappers share one table, and each tests its
 * own pointer before falling back to an older call or a fixed value.
 */
#include "ui/win32/dpi.h"

namespace ui::win32 {

namespace {

// Looked up once: older Windows lacks them, and the program still runs there at 96 dpi.
struct DpiFunctions {
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;

    DpiFunctions() {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        Find(user32, "GetDpiForWindow", getDpiForWindow);
        Find(user32, "GetSystemMetricsForDpi", getSystemMetricsForDpi);
        Find(user32, "AdjustWindowRectExForDpi", adjustWindowRectExForDpi);
    }

    // Function is deduced from the field passed in, so the field's declaration decides the cast. A
    // name that user32 lacks leaves the field null.
    template <class Function>
    static void Find(HMODULE module, const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

const DpiFunctions& Functions() {
    static const DpiFunctions functions;
    return functions;
}

}  // namespace

UINT WindowDpi(HWND window) {
    const UINT dpi = Functions().getDpiForWindow ? Functions().getDpiForWindow(window) : 0;
    // Zero means either no such function or a window it rejected; both become 96.
    return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int SystemMetric(int index, UINT dpi) {
    return Functions().getSystemMetricsForDpi ? Functions().getSystemMetricsForDpi(index, dpi)
                                              : GetSystemMetrics(index);
}

RECT OuterRect(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
    // client is a copy, grown in place. TRUE adds a menu bar of one line only, so a wrapped bar
    // needs its own correction.
    if (Functions().adjustWindowRectExForDpi)
        Functions().adjustWindowRectExForDpi(&client, style, TRUE, exStyle, dpi);
    else
        AdjustWindowRectEx(&client, style, TRUE, exStyle);
    return client;
}

}  // namespace ui::win32
