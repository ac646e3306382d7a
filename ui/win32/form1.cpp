#include "ui/win32/form1.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "ui/brand.h"
#include "ui/placement.h"
#include "ui/win32/common_controls.h"
#include "ui/win32/dpi.h"
#include "ui/win32/message_box.h"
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

// The display starts the first group of the arrow keys (groupReachableKeys).
constexpr DWORD kDisplayStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_RIGHT | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL;
constexpr DWORD kKeyStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

LRESULT CALLBACK Form1Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The display's own messages the window wants: typed characters, the arrow pointer
// instead of the text cursor, and an accessibility client's first question. The rest
// goes to the edit class's own procedure (a subclass of user32's, not comctl32's).
LRESULT CALLBACK DisplayProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Form1* const form = Form1::FromHandle(GetParent(hwnd));
    switch (message) {
    case WM_CHAR:
        if (form) form->typedIntoDisplay(static_cast<wchar_t>(wParam));
        break;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_ARROW)); return TRUE;
    case WM_GETOBJECT:
        if (form) form->accessibilityAsked();
        break;
    }
    const auto edit = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
    return CallWindowProcW(edit, hwnd, message, wParam, lParam);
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
        form =
            new Form1(hwnd, *static_cast<Form1System*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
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
    // A minimise takes the focus from the controls even when no other window takes the
    // activation, and then no WM_ACTIVATE tells of it: the control is kept before the
    // window changes its place or state.
    case WM_WINDOWPOSCHANGING: form->keepFocus(); break;
    case WM_GETOBJECT: form->accessibilityAsked(); break;
    case WM_DPICHANGED: form->OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    // The dialog manager's move to another control (the arrow keys), which only a
    // dialog's own procedure would carry out.
    case WM_NEXTDLGCTL: form->OnNextControl(wParam, LOWORD(lParam) != 0); return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete form;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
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

// Only a changed style is written: each write is a round trip to the window server
// under Wine, and every view switch sets the bits of every key.
void SetStyleBit(HWND control, DWORD bit, bool on) {
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    const DWORD wanted = on ? style | bit : style & ~bit;
    if (wanted != style) SetWindowLongW(control, GWL_STYLE, static_cast<LONG>(wanted));
}

// What a screen reader tells the system while it runs.
bool ScreenReaderRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

// A control of one of user32's classes (under the manifest, comctl32's version of it).
HWND CreateControl(const wchar_t* className, const std::wstring& text, DWORD style, HWND parent, WORD id,
                   HINSTANCE instance) {
    return CreateWindowExW(0, className, text.c_str(), style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance, nullptr);
}

COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

}  // namespace

HWND CreateForm1(HINSTANCE instance, Form1System& system) {
    // The extended combo box's classes, before the window exists. Without the library the
    // window opens all the same.
    InitCommonControlClasses(ICC_USEREX_CLASSES);
    RegisterForm1Class(instance);
    return CreateWindowExW(kExStyle, kClassName, Wide(kWindowCaption).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, &system);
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

Form1::Form1(HWND window, Form1System& system)
    : window_(window), system_(system), dpi_(USER_DEFAULT_SCREEN_DPI), displayColour_(GetSysColor(COLOR_WINDOWTEXT)) {}

Form1::~Form1() {
    if (smallIcon_) DestroyIcon(smallIcon_);
}

BOOL Form1::OnCreate(HWND window, LPCREATESTRUCTW create) {
    dpi_ = WindowDpi(system_.dpiFunctions(), window);
    SetMenu(window, menus_.menu());
    loadSmallIcon();
    createControls(create->hInstance);
    presenter_.start();
    SetFocus(t1_);
    focus_ = t1_;
    if (ScreenReaderRunning()) accessibilityAsked();
    return TRUE;
}

void Form1::createControls(HINSTANCE instance) {
    fonts_ = std::make_unique<ControlFonts>(dpi_);

    // The client area where it starts, on the screen even when the screen is smaller.
    const PixelRect client{pixels(kClientLeftWhenCreated), pixels(kClientTopWhenCreated),
                           pixels(kClientWidthWhenCreated), pixels(kClientHeight)};
    const RECT outer = OuterRect(system_.dpiFunctions(), ToRect(client), kStyle, kExStyle, dpi_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor);
    const PixelRect placed = ClampToWorkArea(ToPixelRect(outer), ToPixelRect(monitor.rcWork));
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);

    // The display first, then the keys in their focus order.
    t1_ = CreateControl(L"EDIT", L"", kDisplayStyle, window_, kT1Id, instance);
    // The engine puts no limit on the display's length; neither may the box.
    SendMessageW(t1_, EM_SETLIMITTEXT, 0, 0);
    SetWindowLongPtrW(t1_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DisplayProcedure));

    for (const std::size_t row : kKeyRowsInFocusOrder) {
        const KeyControl& control = kKeyControls[row];
        keys_[row] = CreateControl(L"BUTTON", Wide(Caption(control)), kKeyStyle, window_, KeyId(row), instance);
        if (!control.key) EnableWindow(keys_[row], FALSE);
    }
    reachable_.fill(true);
    placeControls();
}

void Form1::placeControls() {
    SetWindowFont(t1_, fonts_->display(), FALSE);
    SetWindowPos(t1_, nullptr, pixels(kDisplayRect.left), pixels(kDisplayRect.top), pixels(displayWidth_),
                 pixels(displayHeight_), SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        const PixelRect r = TwipsToPixels(kKeyControls[row].rect, static_cast<int>(dpi_));
        MoveWindow(keys_[row], r.left, r.top, r.width, r.height, FALSE);
        SetWindowFont(keys_[row], fonts_->keys(), FALSE);
    }
    // Everything at once, the controls too: the window clips its children, so its own
    // invalidation would leave their old images on the screen.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form1::loadSmallIcon() {
    // The title bar's icon, drawn at this DPI's size rather than scaled from the system's.
    const auto icon = static_cast<HICON>(LoadImageW(GetWindowInstance(window_), MAKEINTRESOURCEW(IDI_PROGRAM),
                                                    IMAGE_ICON, SystemMetric(system_.dpiFunctions(), SM_CXSMICON, dpi_),
                                                    SystemMetric(system_.dpiFunctions(), SM_CYSMICON, dpi_), 0));
    if (!icon) return;
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    if (smallIcon_) DestroyIcon(smallIcon_);
    smallIcon_ = icon;
}

void Form1::OnCommand(HWND, int id, HWND, UINT notification) {
    // While a box is open the window cannot be used: a command posted by another program
    // would open a second box, whose closing enables the window under the first.
    if (id == kT1Id || boxesOpen_ > 0) return;
    if (id >= kFirstKeyId && id < KeyId(kKeyControls.size())) {
        const KeyControl& control = kKeyControls[static_cast<std::size_t>(id - kFirstKeyId)];
        if (notification == BN_CLICKED && control.key) presenter_.pressKey(*control.key);
        return;
    }
    if (const std::size_t row = MenuBar::Row(static_cast<WORD>(id)); row < kMenuEntries.size())
        presenter_.choose(kMenuEntries[row].command);
}

void Form1::OnTimer(HWND, UINT id) {
    if (id == kTimer1Id) presenter_.tickTimer1();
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
    const HDC dc = system_.beginPaint(window, paint);
    // Shape1 and Shape2: one-pixel outlines in the window-text colour, empty inside.
    const HGDIOBJ pen = SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    const HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (const FrameControl& frame : kFrameControls) {
        const RECT r = ToRect(TwipsToPixels(frame.rect, static_cast<int>(dpi_)));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    SelectObject(dc, brush);
    DeleteObject(SelectObject(dc, pen));
    system_.endPaint(window, paint);
}

void Form1::OnActivate(HWND, UINT state, HWND, BOOL minimized) {
    // A plain window forgets which control had the focus; a dialog's box takes it away.
    if (state == WA_INACTIVE)
        keepFocus();
    else if (!minimized && focus_)
        SetFocus(focus_);
}

void Form1::keepFocus() {
    if (const HWND focus = GetFocus(); focus && IsChild(window_, focus)) focus_ = focus;
}

void Form1::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    fonts_ = std::make_unique<ControlFonts>(dpi_);
    loadSmallIcon();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    setOuterWidth(outerWidth_);
    placeControls();
}

void Form1::OnNextControl(WPARAM control, bool named) {
    const HWND next = named ? reinterpret_cast<HWND>(control) : GetNextDlgTabItem(window_, GetFocus(), control != 0);
    if (next && IsChild(window_, next)) SetFocus(next);
}

void Form1::OnDestroy(HWND) {
    system_.runTimer(window_, kTimer1Id, kTimer1IntervalMs, false);
    if (accessibility_) {
        accessibility_->clear(t1_);
        for (const HWND key : keys_) accessibility_->clear(key);
    }
    PostQuitMessage(0);
}

void Form1::typedIntoDisplay(wchar_t character) {
    if (boxesOpen_ == 0) presenter_.typeIntoDisplay(static_cast<char16_t>(character));
}

bool Form1::pressFocusedKey() {
    const HWND focus = GetFocus();
    if (std::ranges::find(keys_, focus) == keys_.end() || !IsWindowEnabled(focus)) return false;
    SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
}

void Form1::setOuterWidth(int twips) {
    outerWidth_ = twips;
    const RECT client{0, 0, 0, pixels(kClientHeight)};
    const RECT frame = OuterRect(system_.dpiFunctions(), client, kStyle, kExStyle, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, pixels(twips), frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    keepClientHeight();
}

void Form1::keepClientHeight() {
    // A menu bar too long for the width takes a second line from the client area.
    RECT client, outer;
    GetClientRect(window_, &client);
    GetWindowRect(window_, &outer);
    const int missing = pixels(kClientHeight) - client.bottom;
    if (missing != 0)
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + missing,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Form1::setDisplayWidth(int twips) {
    displayWidth_ = twips;
    SetWindowPos(t1_, nullptr, 0, 0, pixels(displayWidth_), pixels(displayHeight_),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // A box of another width keeps its text where it was: narrower, it cuts the end off;
    // wider, it leaves the text away from its right edge. Through the text's start and
    // back to the selection, the box lays the text out again for its width and shows
    // the caret, at the digits being typed.
    DWORD start = 0, end = 0;
    SendMessageW(t1_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(t1_, EM_SETSEL, 0, 0);
    SendMessageW(t1_, EM_SCROLLCARET, 0, 0);
    SendMessageW(t1_, EM_SETSEL, start, static_cast<LPARAM>(end));
    SendMessageW(t1_, EM_SCROLLCARET, 0, 0);
}

void Form1::setDisplayHeight(int twips) {
    displayHeight_ = twips;
    SetWindowPos(t1_, nullptr, 0, 0, pixels(displayWidth_), pixels(displayHeight_),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Form1::setKeyReachable(KeyRef key, bool reachable) {
    // Out of the Tab order, the arrow keys kept out by the groups, and off the screen
    // for a screen reader.
    reachable_[key.index] = reachable;
    SetStyleBit(keys_[key.index], WS_TABSTOP, reachable);
    groupReachableKeys();
    if (accessibility_) accessibility_->setOffScreen(keys_[key.index], !reachable);
}

void Form1::groupReachableKeys() {
    // The arrow keys move the focus within a group of controls, and a group runs from
    // one WS_GROUP control to the next: each run of keys in or out of reach is one,
    // so that no arrow leads from a key in reach to one that is not.
    bool previous = true;  // the display, always in reach
    for (const std::size_t row : kKeyRowsInFocusOrder) {
        SetStyleBit(keys_[row], WS_GROUP, reachable_[row] != previous);
        previous = reachable_[row];
    }
}

std::optional<KeyRef> Form1::focusedKey() const {
    const auto key = std::ranges::find(keys_, GetFocus());
    if (key == keys_.end()) return std::nullopt;
    return KeyRef(static_cast<std::size_t>(key - keys_.begin()));
}

std::u16string Form1::menuCaption(MenuRef entry) const { return std::u16string(U16(menus_.caption(entry.index))); }

// Win32's controls take no language with their text.
void Form1::setMenuCaption(MenuRef entry, std::u16string_view caption, Language /*language*/) {
    menus_.setCaption(entry.index, caption);
    if (kMenuEntries[entry.index].kind != MenuEntryKind::Menu) return;
    // A caption on the bar itself may make it wider or narrower.
    DrawMenuBar(window_);
    keepClientHeight();
}

void Form1::setToolTip(KeyRef key, std::u16string_view text, Language /*language*/) {
    const HWND tips = toolTips();
    if (!tips) return;
    std::wstring wide = Wide(text);
    const TOOLINFOW tool = ToolOf(window_, keys_[key.index], wide.data());
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND Form1::toolTips() {
    if (toolTips_ || toolTipsTried_) return toolTips_;
    // Tried once: without comctl32 the keys show no tips, and the window goes on.
    toolTipsTried_ = true;
    if (!InitCommonControlClasses(ICC_BAR_CLASSES)) return nullptr;
    toolTips_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetWindowInstance(window_), nullptr);
    if (!toolTips_) return nullptr;
    // Every key is a tool; one whose text is empty shows no tip.
    for (const HWND key : keys_) {
        const TOOLINFOW tool = ToolOf(window_, key, const_cast<wchar_t*>(L""));
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return toolTips_;
}

void Form1::setKeyAccessibleName(KeyRef key, std::u16string_view name) {
    keyNames_[key.index] = name;
    if (accessibility_) accessibility_->setName(keys_[key.index], name);
}

void Form1::setDisplayAccessibleName(std::u16string_view name) {
    displayName_ = name;
    if (accessibility_) accessibility_->setName(t1_, name);
}

void Form1::accessibilityAsked() {
    // Before the client's object is made, so that it reads the names.
    if (accessibility_) return;
    accessibility_ = system_.annotations();
    accessibility_->setName(t1_, displayName_);
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        accessibility_->setName(keys_[row], keyNames_[row]);
        if (!reachable_[row]) accessibility_->setOffScreen(keys_[row], true);
    }
}

// Nothing to show: Win32 takes no language with a window, and the frame and the boxes' buttons
// are the system's, in its own language.
void Form1::showLanguage(Language /*language*/) {}

void Form1::showDisplayText(std::u16string_view text) {
    const std::wstring shown = Wide(text);
    SetWindowTextW(t1_, shown.c_str());
    // The text put the caret at its start: the caret, and with it the view, to the
    // end, where the digits being typed are.
    const auto end = static_cast<WPARAM>(shown.size());
    SendMessageW(t1_, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(t1_, EM_SCROLLCARET, 0, 0);
}

void Form1::setDisplayColour(Rgb colour) {
    displayColour_ = ToColorRef(colour);
    InvalidateRect(t1_, nullptr, TRUE);
}

void Form1::beep() { system_.beep(); }

void Form1::setTimer1Running(bool running) { system_.runTimer(window_, kTimer1Id, kTimer1IntervalMs, running); }

void Form1::showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                        std::optional<Language> /*language*/) {
    const BoxOpen open(boxesOpen_);
    ShowMessageBox(window_, text, title, style);
}

std::optional<Rgb> Form1::chooseColour(std::optional<Rgb> current) {
    const BoxOpen open(boxesOpen_);
    const std::optional<COLORREF> chosen =
        commonDialog1_.ShowColor(current ? ToColorRef(*current) : GetSysColor(COLOR_WINDOWTEXT));
    if (!chosen) return std::nullopt;
    return Rgb{GetRValue(*chosen), GetGValue(*chosen), GetBValue(*chosen)};
}

}  // namespace ui::win32
