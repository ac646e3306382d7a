/*
 * Drives a real Form1 on the test's own thread and reads it back through its window handles.
 * StartedForm1 creates the window with a RecordingSystem, which notes beeps, timer requests,
 * annotations and paints before passing them on to the real system. Input is sent rather than
 * posted, so a call returns after the window has handled it, including any modal dialog it opened.
 * A DialogAnswerer must therefore exist before such a call: its hook finds the callback in a
 * thread-local pointer, which has room for one answerer per thread at a time.
 */
#include "tests/win32/form1_test_support.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <stdexcept>

#include "ui/controls.h"
#include "ui/win32/accessibility.h"
#include "ui/win32/menu_bar.h"
#include "ui/win32/win32_text.h"

namespace win32test {

namespace {

// The message box's text, as user32 numbers it, and the colour dialog's red, green
// and blue boxes, as comdlg32 does.
constexpr int kBoxTextId = 0xFFFF;
constexpr int kRedBox = 706;
constexpr int kGreenBox = 707;
constexpr int kBlueBox = 708;

// A hook procedure is passed no data of the caller's own, so the callback reaches it here. Null
// while no DialogAnswerer lives.
thread_local std::function<void(HWND)>* tAnswer = nullptr;

// WH_CALLWNDPROCRET runs after the window procedure has returned, so at WM_INITDIALOG the dialog's
// controls already hold their texts and values. An earlier hook would find them unfilled.
LRESULT CALLBACK AfterWindowProcedure(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && tAnswer) (*tAnswer)(call->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Direct children alone, in z-order. The class name is compared without case, as Windows itself
// treats class names.
std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* className) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32];
        GetClassNameW(child, name, 32);
        // By its own style: the box itself is not shown yet.
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) && _wcsicmp(name, className) == 0) found.push_back(child);
    }
    return found;
}

// Works the style out from the controls. With OK and Cancel there are two buttons, so the result
// is -1 whatever the icon; with OK alone and no icon it is Plain.
calc::MessageStyle BoxStyle(HWND box) {
    const std::vector<HWND> buttons = VisibleChildren(box, L"Button");
    if (buttons.size() != 1 || GetDlgCtrlID(buttons.front()) != IDOK) return static_cast<calc::MessageStyle>(-1);
    // Text and icons both sit in Static controls, and the type bits of the style tell them apart.
    // An icon control that holds no icon is not counted.
    std::vector<HICON> icons;
    for (const HWND label : VisibleChildren(box, L"Static"))
        if ((GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            if (const auto icon = reinterpret_cast<HICON>(SendMessageW(label, STM_GETICON, 0, 0)))
                icons.push_back(icon);
    if (icons.empty()) return calc::MessageStyle::Plain;
    // The system's stock icons are shared, so loading one again gives the same handle and
    // comparing handles is enough. A shared icon must not be destroyed.
    if (icons.size() == 1 && icons.front() == LoadIconW(nullptr, IDI_EXCLAMATION))
        return calc::MessageStyle::Exclamation;
    return static_cast<calc::MessageStyle>(-1);
}

// Where a row of the menu table stands in the window's menu: a menu on the bar by its
// place there, an item by its command id, which the menu finds in its lists.
struct MenuPlace {
    HMENU menu;
    UINT item;
    // MF_BYCOMMAND or MF_BYPOSITION: how the menu functions are to read `item`.
    UINT by;
};

// A menu on the bar has as its position the number of Menu rows before it. If rows 0 and 3 are
// menus and 1 and 2 are items, row 3 has one menu before it and stands at position 1. The table
// must keep the order of the bar.
MenuPlace PlaceOf(HWND window, std::size_t row) {
    const HMENU bar = GetMenu(window);
    if (ui::kMenuEntries[row].kind != ui::MenuEntryKind::Menu) return {bar, ui::win32::MenuId(row), MF_BYCOMMAND};
    const auto before =
        std::count_if(ui::kMenuEntries.begin(), ui::kMenuEntries.begin() + static_cast<std::ptrdiff_t>(row),
                      [](const ui::MenuEntry& entry) { return entry.kind == ui::MenuEntryKind::Menu; });
    return {bar, static_cast<UINT>(before), MF_BYPOSITION};
}

// Takes WM_QUIT alone and leaves other messages queued. A quit left behind would end the next
// message loop on this thread, such as a dialog's in a later test.
void DrainQuit() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

}  // namespace

// The string is sized without the terminator; the extra 1 lets the call write its null over the
// one that std::wstring keeps after its last character.
std::u16string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1));
    return std::u16string(ui::win32::U16(text));
}

bool ModalTo(HWND dialog, HWND form) { return GetWindow(dialog, GW_OWNER) == form && !IsWindowEnabled(form); }

RECT ClientPixels(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    // Two points: the rectangle is converted as its top left and bottom right corners.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT TextArea(HWND t1) {
    RECT area;
    SendMessageW(t1, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area;
}

int LeftOf(HWND t1, std::size_t index) {
    // The position comes back as two packed 16-bit halves. The cast to short keeps the sign for a
    // character scrolled out to the left: 0xFFF6 is -10, not 65526.
    return static_cast<short>(LOWORD(SendMessageW(t1, EM_POSFROMCHAR, index, 0)));
}

// "Against the right edge" means that a second character of the same width would not fit. With the
// area from 4 to 100 and a width of 8, a left edge of 90 passes (98 fits, 106 does not), but 80
// fails, since 96 would still fit. An empty display gives false.
bool DisplayEndInSight(HWND t1) {
    const std::u16string shown = WindowText(t1);
    if (shown.empty()) return false;
    const HDC dc = GetDC(t1);
    // A fresh device context has the default font selected, so the width would be wrong without
    // the box's own.
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(t1, WM_GETFONT, 0, 0)));
    const auto last = static_cast<wchar_t>(shown.back());
    SIZE size{};
    GetTextExtentPoint32W(dc, &last, 1, &size);
    SelectObject(dc, previous);
    ReleaseDC(t1, dc);
    const RECT area = TextArea(t1);
    const int left = LeftOf(t1, shown.size() - 1);
    return left >= area.left && left + size.cx <= area.right && left + 2 * size.cx > area.right;
}

Heard HeardOf(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return {u"(no accessible object)", false};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    VARIANT state{};
    accessible->get_accState(self, &state);
    // The name is copied before the BSTR is freed. A control with no name reads as an empty one,
    // and a state that is not a number counts as on the screen.
    Heard heard{name ? std::u16string(ui::win32::U16(name)) : u"",
                state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_OFFSCREEN) != 0};
    SysFreeString(name);
    accessible->Release();
    return heard;
}

// Hands every annotation to the platform's service and keeps it.
class RecordingSystem::Recorder final : public ui::win32::Annotations {
public:
    // Lends the system a pointer to the platform's service, so that platformKeepsAnnotations can
    // ask for its result.
    explicit Recorder(RecordingSystem& system) : system_(system) { system_.platform_ = &platform_; }
    // The service dies with the recorder, so the pointer must go first. The RecordingSystem has to
    // outlive its recorder.
    ~Recorder() override { system_.platform_ = nullptr; }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Name and off-screen mark share one entry per control, made by whichever is set first; the
    // other keeps its default until set.
    void setName(HWND control, std::u16string_view name) override {
        system_.annotated_[control].name = name;
        platform_.setName(control, name);
    }
    void setOffScreen(HWND control, bool offScreen) override {
        system_.annotated_[control].offScreen = offScreen;
        platform_.setOffScreen(control, offScreen);
    }
    void clear(HWND control) override {
        system_.annotated_.erase(control);
        platform_.clear(control);
    }

private:
    RecordingSystem& system_;
    ui::win32::Accessibility platform_;
};

void RecordingSystem::beep() {
    ++beeps_;
    ui::win32::TheSystem().beep();
}

// Keeps the latest request, whatever window or id it names.
void RecordingSystem::runTimer(HWND window, UINT_PTR id, UINT intervalMs, bool running) {
    timerRunning_ = running;
    ui::win32::TheSystem().runTimer(window, id, intervalMs, running);
}

std::unique_ptr<ui::win32::Annotations> RecordingSystem::annotations() {
    ++annotationsMade_;
    return std::make_unique<Recorder>(*this);
}

const ui::win32::DpiFunctions& RecordingSystem::dpiFunctions() const {
    // Static, because the caller gets a reference that must outlast this call.
    static const ui::win32::DpiFunctions none;
    return dpi_ == DpiFunctionsOf::ThisSystem ? ui::win32::SystemDpiFunctions() : none;
}

HDC RecordingSystem::beginPaint(HWND window, PAINTSTRUCT& paint) {
    ++paintsBegun_;
    return ui::win32::TheSystem().beginPaint(window, paint);
}

void RecordingSystem::endPaint(HWND window, const PAINTSTRUCT& paint) {
    ++paintsEnded_;
    ui::win32::TheSystem().endPaint(window, paint);
}

std::optional<RecordingSystem::Annotated> RecordingSystem::annotated(HWND control) const {
    const auto found = annotated_.find(control);
    if (found == annotated_.end()) return std::nullopt;
    return found->second;
}

Heard AnnotationsOf(const RecordingSystem& system, HWND control) {
    Heard heard = HeardOf(control);  // asked first: the first question hands the annotations over
    // Also true when HeardOf led to no recorder being made; what was heard then stands.
    if (system.platformKeepsAnnotations()) return heard;
    const std::optional<RecordingSystem::Annotated> handed = system.annotated(control);
    return handed ? Heard{handed->name, handed->offScreen} : Heard{u"(not annotated)", false};
}

// system_ is declared before window_, so it exists before the window uses it and is destroyed
// after the window. If creation fails, the throw means the destructor does not run.
StartedForm1::StartedForm1(RecordingSystem::DpiFunctionsOf dpi) : system_(dpi) {
    window_ = ui::win32::CreateForm1(GetModuleHandleW(nullptr), system_);
    if (!window_) throw std::runtime_error("Form1 was not created");
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // Paints at once instead of waiting for a message loop, which the tests do not run themselves.
    UpdateWindow(window_);
}

StartedForm1::~StartedForm1() {
    // The window may be gone already, for instance when the test chose the exit item. The queue is
    // drained afterwards because destroying the window can itself post a quit.
    if (IsWindow(window_)) DestroyWindow(window_);
    DrainQuit();
}

HWND StartedForm1::t1() const { return GetDlgItem(window_, ui::win32::kT1Id); }

HWND StartedForm1::key(std::size_t row) const { return GetDlgItem(window_, ui::win32::KeyId(row)); }

// The first match in table order wins. An unknown caption throws, so a mistyped one fails here
// rather than sending a message to a null window.
HWND StartedForm1::keyWithCaption(std::string_view caption) const {
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row)
        if (ui::Caption(ui::kKeyControls[row]) == caption) return key(row);
    throw std::invalid_argument("no key has the caption " + std::string(caption));
}

HWND StartedForm1::keyNamed(std::string_view name) const {
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row)
        if (ui::kKeyControls[row].name == name) return key(row);
    throw std::invalid_argument("no key is named " + std::string(name));
}

void StartedForm1::click(std::string_view caption) const { SendMessageW(keyWithCaption(caption), BM_CLICK, 0, 0); }

void StartedForm1::choose(std::size_t menuRow) const {
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(ui::win32::MenuId(menuRow), 0), 0);
}

// `heldKey` is VK_SHIFT, VK_CONTROL or 0; anything else but shift would be paired with the left
// Ctrl key.
void StartedForm1::pressKey(WPARAM virtualKey, BYTE heldKey) const {
    // Held as the left-hand key is: both it and the key of either hand read as down.
    const BYTE leftHand = heldKey == VK_SHIFT ? VK_LSHIFT : VK_LCONTROL;
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit of a key's byte marks it as down.
    if (heldKey) keys[heldKey] = keys[leftHand] = 0x80;
    SetKeyboardState(keys);
    // keyMessage asks for the focus each time, so when Tab moves it on the way down, the key-up
    // goes to the newly focused control.
    for (const UINT kind : {WM_KEYDOWN, WM_KEYUP}) keyMessage(kind, virtualKey);
    if (heldKey) keys[heldKey] = keys[leftHand] = 0;
    SetKeyboardState(keys);
}

void StartedForm1::keyMessage(UINT kind, WPARAM virtualKey) const {
    // The last word carries a repeat count of 1; for a key-up its two top bits are set as well,
    // saying that the key was down and is being released.
    MSG message{GetFocus(), kind, virtualKey, kind == WM_KEYUP ? 0xC0000001 : 1, static_cast<DWORD>(GetMessageTime()),
                {}};
    // A message the form takes for itself, such as a shortcut, must not be dispatched as well, or
    // it would be handled twice.
    if (!ui::win32::PreTranslateForm1Message(window_, message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void StartedForm1::type(wchar_t character) const { SendMessageW(t1(), WM_CHAR, character, 1); }

// Runs the timer's handler at once, without waiting for the interval or needing the timer to run.
void StartedForm1::tick() const { SendMessageW(window_, WM_TIMER, ui::win32::kTimer1Id, 0); }

std::u16string StartedForm1::menuText(std::size_t row) const {
    const MenuPlace place = PlaceOf(window_, row);
    wchar_t text[128] = L"";
    GetMenuStringW(place.menu, place.item, text, static_cast<int>(std::size(text)), place.by);
    return std::u16string(ui::win32::U16(text));
}

std::u16string StartedForm1::menuCaption(std::size_t row) const {
    const std::u16string text = menuText(row);
    // Without a tab, find gives npos and substr returns the whole text.
    return text.substr(0, text.find(u'\t'));
}

bool StartedForm1::menuChecked(std::size_t row) const {
    const MenuPlace place = PlaceOf(window_, row);
    return GetMenuState(place.menu, place.item, place.by) & MF_CHECKED;
}

bool StartedForm1::menuEnabled(std::size_t row) const {
    const MenuPlace place = PlaceOf(window_, row);
    // For an entry that opens a menu, the result's high byte counts its items; the flags tested
    // here lie in the low byte.
    return !(GetMenuState(place.menu, place.item, place.by) & (MF_GRAYED | MF_DISABLED));
}

// Takes the thread's first tool tip window and asks it for the key's text. The answer is empty
// when there is no such window, when another window owns it, or when the key has no tool.
std::u16string StartedForm1::toolTip(std::size_t row) const {
    HWND tips = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            wchar_t name[64];
            GetClassNameW(window, name, 64);
            if (_wcsicmp(name, TOOLTIPS_CLASSW) != 0) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&tips));
    if (!tips || GetWindow(tips, GW_OWNER) != window_) return u"";
    wchar_t text[256] = L"";
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    // The control finds a tool by the pair of hwnd and uId, so both must match what the form
    // registered.
    tool.uId = reinterpret_cast<UINT_PTR>(key(row));
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return std::u16string(ui::win32::U16(text));
}

// Lets the form set its colours on a scratch device context, as it does before the box paints, and
// reads the text colour back. Nothing is drawn.
COLORREF StartedForm1::displayColour() const {
    const HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(t1()));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

DialogAnswerer::DialogAnswerer(std::function<void(HWND)> answer)
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterWindowProcedure, nullptr, GetCurrentThreadId())) {
    // The hook is already in place here; until this line AfterWindowProcedure finds null and
    // passes messages on.
    tAnswer = new std::function<void(HWND)>(std::move(answer));
}

DialogAnswerer::~DialogAnswerer() {
    // Unhooked before the callback is deleted, so the hook cannot call a dead one. Destroy the
    // answerer on the thread that made it, as tAnswer belongs to that thread.
    UnhookWindowsHookEx(hook_);
    delete tAnswer;
    tAnswer = nullptr;
}

ShownBox ReadMessageBox(HWND box, HWND form) {
    std::wstring text(4096, L'\0');
    // Cuts the buffer to the length copied, at most 4095 characters.
    text.resize(static_cast<std::size_t>(GetDlgItemTextW(box, kBoxTextId, text.data(), 4096)));
    return {{std::u16string(ui::win32::U16(text)), WindowText(box), BoxStyle(box)}, ModalTo(box, form)};
}

bool IsColorDialog(HWND dialog) { return GetDlgItem(dialog, kRedBox) != nullptr; }

COLORREF AnswerColorDialog(HWND dialog, std::optional<COLORREF> choice) {
    const auto value = [dialog](int id) { return static_cast<BYTE>(GetDlgItemInt(dialog, id, nullptr, FALSE)); };
    // Read before the boxes are overwritten with the choice.
    const COLORREF openedOn = RGB(value(kRedBox), value(kGreenBox), value(kBlueBox));
    if (choice) {
        SetDlgItemInt(dialog, kRedBox, GetRValue(*choice), FALSE);
        SetDlgItemInt(dialog, kGreenBox, GetGValue(*choice), FALSE);
        SetDlgItemInt(dialog, kBlueBox, GetBValue(*choice), FALSE);
    }
    // Posted, not sent: the dialog is still inside WM_INITDIALOG, and its own loop takes the
    // message once that is done.
    PostMessageW(dialog, WM_COMMAND, choice ? IDOK : IDCANCEL, 0);
    return openedOn;
}

// openedOn_ is declared before answerer_, so the list the callback fills exists before the hook
// and outlives it.
ColorDialogAnswerer::ColorDialogAnswerer(std::optional<COLORREF> choice)
    : answerer_([this, choice](HWND dialog) { openedOn_.push_back(AnswerColorDialog(dialog, choice)); }) {}

}  // namespace win32test
