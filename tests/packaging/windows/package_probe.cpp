// What the Windows package tests ask of Windows itself, under Wine:
//   package_probe shortcut FILE.lnk  prints the shortcut's target, icon and description, read through the
//                                    shell's IShellLink;
//   package_probe window PROGRAM     starts the program, waits for its first visible top-level window, prints
//                                    its class and title, closes it and prints the program's exit status;
//   package_probe version FILE       prints the file's version resource: its file and product versions, its
//                                    company and copyright;
//   package_probe pages SETUP        starts the installer, prints the languages its first dialog offers and
//                                    the one chosen, answers it and prints the next page's title;
//   package_probe while-running PROGRAM COMMAND [ARGUMENT...]
//                                    starts the program and waits for its window, then runs the command and
//                                    prints its exit status; then closes the program's window (and ends the
//                                    program if that does not) and prints the program's exit status;
//   package_probe while-locked FILE COMMAND [ARGUMENT...]
//                                    opens the file, shared with no one, runs the command and prints its
//                                    exit status;
//   package_probe running-box PROGRAM SETUP cancel|retry
//                                    starts the program and then the installer, prints the text of the box
//                                    the installer shows, and answers it: with Cancel, then prints the
//                                    installer's exit status; or, once the program is closed, with Retry,
//                                    then prints the title of the page that follows.
// Exit status 0 when the answer was found, 1 when not, 2 for a wrong command line.
#include <shobjidl.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

namespace {

void PrintLine(const wchar_t* label, const std::wstring& text) {
    // UTF-8, so that the shell scripts can compare any text.
    const std::wstring line = std::wstring(label) + L": " + text + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int PrintShortcut(const wchar_t* file) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return 1;
    IPersistFile* persist = nullptr;
    int status = 1;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        wchar_t target[MAX_PATH]{};
        wchar_t icon[MAX_PATH]{};
        wchar_t description[INFOTIPSIZE]{};
        int iconIndex = 0;
        if (SUCCEEDED(persist->Load(file, STGM_READ)) &&
            SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &iconIndex)) &&
            SUCCEEDED(link->GetDescription(description, INFOTIPSIZE))) {
            PrintLine(L"target", target);
            PrintLine(L"icon", std::wstring(icon) + L"," + std::to_wstring(iconIndex));
            PrintLine(L"description", description);
            status = 0;
        }
        persist->Release();
    }
    link->Release();
    CoUninitialize();
    return status;
}

struct WindowSearch {
    DWORD processId;
    HWND passedOver;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || window == search->passedOver || !IsWindowVisible(window) ||
        GetWindow(window, GW_OWNER) != nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

// A bounded wait for a visible top-level window of the process other than PASSED_OVER: the program
// either shows one soon or the test fails.
HWND WaitForWindow(const PROCESS_INFORMATION& process, HWND passedOver = nullptr) {
    WindowSearch search{process.dwProcessId, passedOver, nullptr};
    WaitForInputIdle(process.hProcess, 30000);
    for (int attempt = 0; attempt < 300 && search.found == nullptr; ++attempt) {
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr && WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
    }
    if (search.found == nullptr) PrintLine(L"error", L"no window appeared");
    return search.found;
}

// Starts PROGRAM with the command line ARGUMENTS (the program's own name first, quoted).
bool Start(const wchar_t* program, PROCESS_INFORMATION& process, std::wstring arguments = {}) {
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"" + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return true;
    PrintLine(L"error", L"cannot start " + commandLine);
    return false;
}

// Waits for the process to end, and prints its exit status under LABEL.
void Finish(const PROCESS_INFORMATION& process, const wchar_t* label = L"exit") {
    WaitForSingleObject(process.hProcess, 30000);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    PrintLine(label, std::to_wstring(exitCode));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

std::wstring WindowText(HWND window) {
    wchar_t text[256]{};
    GetWindowTextW(window, text, 256);
    return text;
}

int PrintVersion(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) return 1;
    std::wstring data(size, L'\0');
    VS_FIXEDFILEINFO* fixed = nullptr;
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(file, 0, size, data.data()) ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        !VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length))
        return 1;
    PrintLine(L"file version", std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                   std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                   std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                                   std::to_wstring(LOWORD(fixed->dwFileVersionLS)));
    wchar_t key[64];
    swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\ProductVersion", translation->language, translation->codePage);
    wchar_t* productVersion = nullptr;
    if (!VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&productVersion), &length)) return 1;
    PrintLine(L"product version", productVersion);
    // Fields a file may lack: printed empty then, for the script to tell.
    for (const auto& [label, name] :
         {std::pair{L"company", L"CompanyName"}, std::pair{L"copyright", L"LegalCopyright"}}) {
        swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
        wchar_t* value = nullptr;
        PrintLine(label, VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &length) ? value : L"");
    }
    return 0;
}

int ShowWindowOf(const wchar_t* program) {
    PROCESS_INFORMATION process{};
    if (!Start(program, process)) return 1;
    const HWND window = WaitForWindow(process);
    if (window != nullptr) {
        wchar_t windowClass[256]{};
        GetClassNameW(window, windowClass, 256);
        PrintLine(L"class", windowClass);
        PrintLine(L"title", WindowText(window));
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    Finish(process);
    return window != nullptr ? 0 : 1;
}

// The installer's language dialog (the languages it offers and the one chosen), answered with OK, and
// the title of the page that follows. The installer is then ended, before it has installed anything.
int ShowInstallerPages(const wchar_t* setup) {
    PROCESS_INFORMATION process{};
    if (!Start(setup, process)) return 1;
    const HWND dialog = WaitForWindow(process);
    const HWND languages = dialog != nullptr ? FindWindowExW(dialog, nullptr, L"ComboBox", nullptr) : nullptr;
    HWND page = nullptr;
    if (languages != nullptr) {
        const auto count = SendMessageW(languages, CB_GETCOUNT, 0, 0);
        const auto chosen = SendMessageW(languages, CB_GETCURSEL, 0, 0);
        for (LRESULT index = 0; index < count; ++index) {
            wchar_t name[128]{};
            if (SendMessageW(languages, CB_GETLBTEXTLEN, index, 0) < 128)
                SendMessageW(languages, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(name));
            PrintLine(index == chosen ? L"language, chosen" : L"language", name);
        }
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        page = WaitForWindow(process, dialog);
        if (page != nullptr) PrintLine(L"page", WindowText(page));
    }
    TerminateProcess(process.hProcess, 0);
    Finish(process);
    return page != nullptr ? 0 : 1;
}

// Runs COMMAND (with ARGUMENTS) while PROGRAM shows its window: how an installer copes with a running
// calculator or with a second installer. The program is asked to close, and ended when it does not (an
// installer asks first whether it should quit).
int RunWhileRunning(const wchar_t* program, const wchar_t* command, std::wstring arguments) {
    PROCESS_INFORMATION running{};
    if (!Start(program, running)) return 1;
    const HWND window = WaitForWindow(running);
    PROCESS_INFORMATION process{};
    const bool started = window != nullptr && Start(command, process, arguments);
    if (started) Finish(process);
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(running.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(running.hProcess, 1);
    Finish(running, L"program exit");
    return started ? 0 : 1;
}

// Runs COMMAND (with ARGUMENTS) while FILE is open and shared with no one: how an installer copes with
// a file it cannot write.
int RunWhileLocked(const wchar_t* file, const wchar_t* command, std::wstring arguments) {
    const HANDLE locked = CreateFileW(file, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (locked == INVALID_HANDLE_VALUE) {
        PrintLine(L"error", L"cannot open " + std::wstring(file));
        return 1;
    }
    PROCESS_INFORMATION process{};
    const bool started = Start(command, process, arguments);
    if (started) Finish(process);
    CloseHandle(locked);
    return started ? 0 : 1;
}

// The text of a message box: its static control, which Windows numbers 0xFFFF.
std::wstring BoxText(HWND box) {
    const HWND text = GetDlgItem(box, 0xFFFF);
    return text != nullptr ? WindowText(text) : std::wstring();
}

int AnswerRunningBox(const wchar_t* program, const wchar_t* setup, bool retry) {
    PROCESS_INFORMATION running{};
    if (!Start(program, running)) return 1;
    int status = 1;
    if (WaitForWindow(running) != nullptr) {
        PROCESS_INFORMATION installer{};
        if (Start(setup, installer)) {
            const HWND box = WaitForWindow(installer);
            if (box != nullptr) {
                PrintLine(L"box", BoxText(box));
                if (retry) {
                    EnumWindows(
                        [](HWND window, LPARAM process) {
                            DWORD owner = 0;
                            GetWindowThreadProcessId(window, &owner);
                            if (owner == static_cast<DWORD>(process)) PostMessageW(window, WM_CLOSE, 0, 0);
                            return TRUE;
                        },
                        static_cast<LPARAM>(running.dwProcessId));
                    WaitForSingleObject(running.hProcess, 30000);
                    PostMessageW(box, WM_COMMAND, IDRETRY, 0);
                    const HWND page = WaitForWindow(installer, box);
                    if (page != nullptr) {
                        PrintLine(L"page", WindowText(page));
                        status = 0;
                    }
                    TerminateProcess(installer.hProcess, 0);
                } else {
                    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
                    status = 0;
                }
            } else {
                TerminateProcess(installer.hProcess, 1);
            }
            Finish(installer);
        }
    }
    if (WaitForSingleObject(running.hProcess, 0) != WAIT_OBJECT_0) {
        PostMessageW(WaitForWindow(running), WM_CLOSE, 0, 0);
        if (WaitForSingleObject(running.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(running.hProcess, 1);
    }
    CloseHandle(running.hThread);
    CloseHandle(running.hProcess);
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"shortcut") return PrintShortcut(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"window") return ShowWindowOf(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"version") return PrintVersion(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"pages") return ShowInstallerPages(argv[2]);
    if (argc >= 4 && (std::wstring(argv[1]) == L"while-running" || std::wstring(argv[1]) == L"while-locked")) {
        // The arguments as NSIS reads them: separated by blanks, each as given (none holds a blank here).
        std::wstring arguments;
        for (int index = 4; index < argc; ++index) arguments += L" " + std::wstring(argv[index]);
        return std::wstring(argv[1]) == L"while-running" ? RunWhileRunning(argv[2], argv[3], arguments)
                                                         : RunWhileLocked(argv[2], argv[3], arguments);
    }
    if (argc == 5 && std::wstring(argv[1]) == L"running-box" &&
        (std::wstring(argv[4]) == L"cancel" || std::wstring(argv[4]) == L"retry"))
        return AnswerRunningBox(argv[2], argv[3], std::wstring(argv[4]) == L"retry");
    std::fputs(
        "usage: package_probe shortcut FILE.lnk | window PROGRAM | version FILE | pages SETUP\n"
        "       | while-running PROGRAM COMMAND [ARGUMENT...] | while-locked FILE COMMAND [ARGUMENT...]\n"
        "       | running-box PROGRAM SETUP cancel|retry\n",
        stderr);
    return 2;
}
