// The calculator program on Windows: one window, run until the user closes it.

#include <windows.h>

#include "ui/win32/form1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    // Held while the program runs, never waited on: it tells the installer and the uninstaller that a
    // calculator runs, in any session (the name is in the namespace of all of them). Several calculators
    // share it; Windows closes it when the program ends.
    CreateMutexW(nullptr, FALSE, L"Global\\" CALC_RUNNING_MUTEX);

    const HWND form = ui::win32::CreateForm1(instance, ui::win32::TheSystem());
    if (!form) return 1;
    ShowWindow(form, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (ui::win32::PreTranslateForm1Message(form, message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
