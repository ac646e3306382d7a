#include "ui/win32/form1.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "ui/brand.h"
#include "ui/language.h"
#include "ui/win32/dpi.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"

namespace ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"Form1";
// A fixed single border, a title bar with the system menu, minimise and close: no
// maximise, no sizing. The controls draw themselves; the frames show between them.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Tab and Shift+Tab move through the controls as in a dialog.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

constexpr DWORD kDisplayStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL;
constexpr DWORD kKeyStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr std::size_t kSci = MenuRef("Sci").index;

LRESULT CALLBACK Form1Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The display's own messages the window wants: typed characters, and the arrow
// pointer instead of the text cursor.
LRESULT CALLBACK DisplayProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR form) {
    switch (message) {
    case WM_CHAR: reinterpret_cast<Form1*>(form)->typedIntoDisplay(static_cast<wchar_t>(wParam)); break;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return TRUE;
    case WM_NCDESTROY: RemoveWindowSubclass(hwnd, DisplayProcedure, 0); break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void RegisterForm1Class(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Form1Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_PROGRAM));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ICON);  // over the window's own surface
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

LRESULT CALLBACK Form1Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Form1* form = Form1::FromHandle(hwnd);
    if (message == WM_NCCREATE) {
        // The window owns its Form1 from here until WM_NCDESTROY.
        form = new Form1(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, form->OnCreate);
        HANDLE_MSG(hwnd, WM_COMMAND, form->OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, form->OnTimer);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, form->OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_PAINT, form->OnPaint);
        HANDLE_MSG(hwnd, WM_ACTIVATE, form->OnActivate);
        HANDLE_MSG(hwnd, WM_DESTROY, form->OnDestroy);
    case WM_DPICHANGED: form->OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete form;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::wstring ShownText(std::u16string_view display) {
    if (display.size() <= kDisplayShownCharacters) return Wide(display);
    return L'\u2026' + Wide(display.substr(display.size() - (kDisplayShownCharacters - 1)));
}

// A key as a tool of the tool-tip control: the key's own window, watched for the mouse.
TOOLINFOW ToolOf(HWND form, HWND key, wchar_t* text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(key);
    tool.lpszText = text;
    return tool;
}

// The focus runs through the controls in the order they are made.
std::array<std::size_t, kKeyControls.size()> RowsInFocusOrder() {
    std::array<std::size_t, kKeyControls.size()> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    std::ranges::sort(rows, {}, [](std::size_t row) { return kKeyControls[row].focusOrder; });
    return rows;
}

}  // namespace

HWND CreateForm1(HINSTANCE instance) {
    RegisterForm1Class(instance);
    return CreateWindowExW(kExStyle, kClassName, Wide(kWindowCaption).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

bool PreTranslateForm1Message(HWND window, MSG& message) {
    Form1* form = Form1::FromHandle(window);
    if (!form) return false;
    if (TranslateAcceleratorW(window, form->menus_.accelerators(), &message)) return true;
    // Enter presses a key that has the focus, as Space does in the button itself.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && form->pressFocusedKey()) return true;
    return IsDialogMessageW(window, &message);
}

Form1* Form1::FromHandle(HWND window) { return reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

Form1::Form1(HWND window)
    : window_(window), dpi_(USER_DEFAULT_SCREEN_DPI), displayColour_(GetSysColor(COLOR_WINDOWTEXT)) {}

BOOL Form1::OnCreate(HWND window, LPCREATESTRUCTW create) {
    dpi_ = WindowDpi(window);
    SetMenu(window, menus_.menu());
    createControls(create->hInstance);
    load();
    return TRUE;
}

void Form1::createControls(HINSTANCE instance) {
    fonts_ = std::make_unique<ControlFonts>(dpi_);

    // The client area where it starts, on the screen even when the screen is smaller.
    const RECT client{TwipsToPixels(kClientLeftWhenCreated, dpi_), TwipsToPixels(kClientTopWhenCreated, dpi_),
                      TwipsToPixels(kClientLeftWhenCreated + kClientWidthWhenCreated, dpi_),
                      TwipsToPixels(kClientTopWhenCreated + kClientHeight, dpi_)};
    RECT outer = OuterRect(client, kStyle, kExStyle, dpi_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int left = std::max(work.left, std::min(outer.left, work.right - (outer.right - outer.left)));
    const int top = std::max(work.top, std::min(outer.top, work.bottom - (outer.bottom - outer.top)));
    SetWindowPos(window_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    // The display first, then the keys in their focus order.
    t1_ = CreateWindowExW(0, L"EDIT", L"", kDisplayStyle, 0, 0, 0, 0, window_,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kT1Id)), instance, nullptr);
    // The engine puts no limit on the display's length; neither may the box.
    SendMessageW(t1_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(t1_, DisplayProcedure, 0, reinterpret_cast<DWORD_PTR>(this));

    for (const std::size_t row : RowsInFocusOrder()) {
        const KeyControl& control = kKeyControls[row];
        keys_[row] = CreateWindowExW(0, L"BUTTON", Wide(Caption(control)).c_str(), kKeyStyle, 0, 0, 0, 0, window_,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(KeyId(row))), instance, nullptr);
        if (!control.key) EnableWindow(keys_[row], FALSE);
    }
    placeControls();
}

void Form1::placeControls() {
    SetWindowFont(t1_, fonts_->display(), FALSE);
    // The view lives in the check marks: the display's width follows them.
    const int displayWidth = menus_.checked(kSci) ? kDisplayWidthScientific : kDisplayRect.width;
    SetWindowPos(t1_, nullptr, TwipsToPixels(kDisplayRect.left, dpi_), TwipsToPixels(kDisplayRect.top, dpi_),
                 TwipsToPixels(displayWidth, dpi_), TwipsToPixels(kDisplayRect.height, dpi_),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        const RECT r = TwipsToPixels(kKeyControls[row].rect, dpi_);
        MoveWindow(keys_[row], r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        SetWindowFont(keys_[row], fonts_->keys(), FALSE);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void Form1::load() {
    Form1Steps::Load(*this);
    SetFocus(t1_);
    focus_ = t1_;
}

void Form1::OnCommand(HWND, int id, HWND, UINT notification) {
    if (id == kT1Id) {
        if (notification == EN_CHANGE) applyDisplayColour();
        return;
    }
    if (id >= kFirstKeyId && id < KeyId(kKeyControls.size())) {
        const KeyControl& control = kKeyControls[static_cast<std::size_t>(id - kFirstKeyId)];
        if (notification == BN_CLICKED && control.key) Form1Steps::PressKey(*this, *control.key);
        return;
    }
    if (const std::size_t row = MenuBar::Row(static_cast<WORD>(id)); row < kMenuEntries.size())
        Form1Steps::RunMenuCommand(*this, kMenuEntries[row].command);
}

void Form1::OnTimer(HWND, UINT id) {
    if (id == kTimer1Id) Form1Steps::TickBanner(*this);
}

HBRUSH Form1::OnCtlColorStatic(HWND window, HDC dc, HWND control, int) {
    // A read-only edit box asks for the colours of a static one.
    if (control != t1_) return FORWARD_WM_CTLCOLORSTATIC(window, dc, control, DefWindowProcW);
    SetTextColor(dc, displayColour_);
    SetBkColor(dc, GetSysColor(COLOR_MENU));
    return GetSysColorBrush(COLOR_MENU);
}

void Form1::OnPaint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // Shape1 and Shape2: one-pixel outlines in the window-text colour, empty inside.
    const HGDIOBJ pen = SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    const HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (const FrameControl& frame : kFrameControls) {
        const RECT r = TwipsToPixels(frame.rect, dpi_);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    SelectObject(dc, brush);
    DeleteObject(SelectObject(dc, pen));
    EndPaint(window, &paint);
}

void Form1::OnActivate(HWND, UINT state, HWND, BOOL minimized) {
    // A plain window forgets which control had the focus; a dialog's box takes it away.
    if (state == WA_INACTIVE) {
        if (const HWND focus = GetFocus(); focus && IsChild(window_, focus)) focus_ = focus;
    } else if (!minimized && focus_) {
        SetFocus(focus_);
    }
}

void Form1::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    fonts_ = std::make_unique<ControlFonts>(dpi_);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    setOuterWidth(outerWidth_);
    placeControls();
}

void Form1::OnDestroy(HWND) {
    if (timer1Enabled_) KillTimer(window_, kTimer1Id);
    PostQuitMessage(0);
}

void Form1::typedIntoDisplay(wchar_t character) {
    Form1Steps::TypedIntoDisplay(*this, static_cast<char16_t>(character));
}

bool Form1::pressFocusedKey() {
    const HWND focus = GetFocus();
    if (std::ranges::find(keys_, focus) == keys_.end() || !IsWindowEnabled(focus)) return false;
    SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
}

void Form1::beep() {
    MessageBeep(MB_OK);
    ++beeps_;
}

std::u16string Form1::menuCaption(MenuRef entry) const { return std::u16string(U16(menus_.caption(entry.index))); }

void Form1::menuCaptionsChanged() {
    DrawMenuBar(window_);
    keepClientHeight();
}

void Form1::setToolTip(KeyRef key, std::u16string_view text) {
    std::wstring wide = Wide(text);
    const TOOLINFOW tool = ToolOf(window_, keys_[key.index], wide.data());
    SendMessageW(toolTips(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND Form1::toolTips() {
    if (toolTips_) return toolTips_;
    toolTips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetWindowInstance(window_), nullptr);
    for (const KeyToolTip& tip : kKeyToolTips) {
        const TOOLINFOW tool = ToolOf(window_, keys_[ControlOf(tip.key).index], const_cast<wchar_t*>(L""));
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return toolTips_;
}

void Form1::setOuterWidth(int twips) {
    outerWidth_ = twips;
    RECT outer;
    GetWindowRect(window_, &outer);
    const RECT client{0, 0, 0, TwipsToPixels(kClientHeight, dpi_)};
    const RECT frame = OuterRect(client, kStyle, kExStyle, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, TwipsToPixels(twips, dpi_), frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    keepClientHeight();
}

void Form1::keepClientHeight() {
    // A menu bar too long for the width takes a second line from the client area.
    RECT client, outer;
    GetClientRect(window_, &client);
    GetWindowRect(window_, &outer);
    const int missing = TwipsToPixels(kClientHeight, dpi_) - client.bottom;
    if (missing != 0)
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Form1::setDisplayWidth(int twips) {
    RECT display;
    GetWindowRect(t1_, &display);
    SetWindowPos(t1_, nullptr, 0, 0, TwipsToPixels(twips, dpi_), display.bottom - display.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Form1::setDisplayHeight(int twips) {
    RECT display;
    GetWindowRect(t1_, &display);
    SetWindowPos(t1_, nullptr, 0, 0, display.right - display.left, TwipsToPixels(twips, dpi_),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Form1::showDisplay() {
    // Only a changed text is written: writing resets the caret and the selection.
    if (state_.Display == shownDisplay_) return;
    shownDisplay_ = state_.Display;
    SetWindowTextW(t1_, ShownText(shownDisplay_).c_str());
}

void Form1::applyDisplayColour() {
    displayColour_ = commonDialog1_.Color();
    InvalidateRect(t1_, nullptr, TRUE);
}

void Form1::setTimer1(bool enabled) {
    if (enabled)
        SetTimer(window_, kTimer1Id, kTimer1IntervalMs, nullptr);
    else
        KillTimer(window_, kTimer1Id);
    timer1Enabled_ = enabled;
}

}  // namespace ui::win32
