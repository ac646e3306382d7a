// The least a Win32 start-up of the calculator's window can cost: one window class,
// the same menu bar, display and 34 keys made in a loop from the same tables, with
// fonts of the same face and sizes, shown and run until closed. No engine, no
// accelerators, no choice of face.

#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <string>

#include "ui/controls.h"
#include "ui/menus.h"

namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel: 600 gives 40. MulDiv rounds to the
// nearest pixel where a plain division would truncate, so 8 twips give 1, not 0.
int Pixels(int twips) { return MulDiv(twips, 96, 1440); }

// Widens char by char without decoding, so the text must be ASCII.
std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// Points go in as hundredths so that fractions survive the integer arithmetic: 8.25 becomes 825,
// and 825 * 96 / 7200 is 11 pixels. The minus sign asks for that character height rather than a
// cell height.
HFONT Font(double points) {
    return CreateFontW(-MulDiv(static_cast<int>(std::lround(points * 100)), 96, 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, ARABIC_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif");
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The quit message makes GetMessageW return 0, which ends the loop in WinMain.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_USEREX_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Floor";
    RegisterClassExW(&windowClass);

    const HMENU bar = CreateMenu();
    HMENU list = nullptr;
    // The table is flat: a Menu entry opens a new popup, and the entries after it go there until
    // the next one. The first entry must therefore be a Menu, as list is still null before it.
    for (const ui::MenuEntry& entry : ui::kMenuEntries) {
        if (entry.kind == ui::MenuEntryKind::Menu) {
            list = CreatePopupMenu();
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(list), Wide(entry.caption).c_str());
        } else {
            AppendMenuW(list, entry.kind == ui::MenuEntryKind::Separator ? MF_SEPARATOR : MF_STRING, 0,
                        Wide(entry.caption).c_str());
        }
    }

    // Only the height is taken from the adjusted rectangle, which adds caption, menu bar and frame
    // to the client height. The width is already an outer one and goes to CreateWindowExW
    // directly.
    RECT outer{0, 0, Pixels(ui::kOuterWidthAfterStartUp), Pixels(ui::kClientHeight)};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&outer, style, TRUE, WS_EX_CONTROLPARENT);
    const HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"Floor", L"Floor", style, Pixels(ui::kClientLeftWhenCreated),
                        Pixels(ui::kClientTopWhenCreated), Pixels(ui::kOuterWidthAfterStartUp),
                        outer.bottom - outer.top, nullptr, bar, instance, nullptr);

    const HFONT displayFont = Font(ui::kDisplayPointSize);
    const HFONT keyFont = Font(ui::kKeyPointSize);
    const ui::TwipsRect& d = ui::kDisplayRect;
    const HWND t1 =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_READONLY, Pixels(d.left),
                        Pixels(d.top), Pixels(d.width), Pixels(d.height), window, nullptr, instance, nullptr);
    // The control does not take over the font, so the handle must stay valid as long as the
    // control uses it; all keys share one.
    SendMessageW(t1, WM_SETFONT, reinterpret_cast<WPARAM>(displayFont), FALSE);
    for (const ui::KeyControl& key : ui::kKeyControls) {
        const ui::TwipsRect& r = key.rect;
        const HWND button = CreateWindowExW(
            0, L"BUTTON", Wide(ui::Caption(key)).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
            Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height), window, nullptr, instance, nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(keyFont), FALSE);
    }
    SetFocus(t1);
    ShowWindow(window, show);

    MSG message;
    // Stops on 0 for WM_QUIT and also on -1 for an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles keyboard moves such as Tab between the controls; a message it has processed must
        // not be dispatched again.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
