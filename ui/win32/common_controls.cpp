#include "ui/win32/common_controls.h"

#include <commctrl.h>

namespace ui::win32 {

bool InitCommonControlClasses(DWORD classes) {
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // Kept loaded once loaded: the classes it registers live in it.
    const HMODULE library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) return false;
    // Through void (*)(), the one function type GCC converts from without a warning.
    const auto init =
        reinterpret_cast<InitFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "InitCommonControlsEx")));
    if (!init) return false;
    const INITCOMMONCONTROLSEX record{sizeof record, classes};
    init(&record);  // its own result says nothing the window acts on
    return true;
}

}  // namespace ui::win32
