#include "ui/win32/dpi.h"

namespace ui::win32 {

namespace {

// Looked up once: older Windows lacks both, and the program still runs there at 96 dpi.
struct DpiFunctions {
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;

    DpiFunctions() {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        getDpiForWindow = reinterpret_cast<decltype(getDpiForWindow)>(
            reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
        adjustWindowRectExForDpi = reinterpret_cast<decltype(adjustWindowRectExForDpi)>(
            reinterpret_cast<void*>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
    }
};

const DpiFunctions& Functions() {
    static const DpiFunctions functions;
    return functions;
}

}  // namespace

UINT WindowDpi(HWND window) {
    const UINT dpi = Functions().getDpiForWindow ? Functions().getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

RECT OuterRect(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
    if (Functions().adjustWindowRectExForDpi)
        Functions().adjustWindowRectExForDpi(&client, style, TRUE, exStyle, dpi);
    else
        AdjustWindowRectEx(&client, style, TRUE, exStyle);
    return client;
}

}  // namespace ui::win32
