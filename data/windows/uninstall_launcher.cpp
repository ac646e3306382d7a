// Uninstall.exe of an installed calculator: runs the uninstaller beside it, Uninstall-core.exe, in place
// (_?= names the folder), waits for it and ends with its exit code.
//
// Started without _?=, an NSIS uninstaller copies itself into %TEMP%, starts the copy and ends at once
// with exit code 0, whatever the copy then does; the copy is left for Windows to delete at the next
// restart. Run in place it does its work in the process started, so whoever starts Uninstall.exe, by hand,
// from a script or from Settings > Apps, waits for the end and gets the real outcome, and nothing is left
// in %TEMP%. The uninstaller deletes neither itself nor this program, which still run: once both have
// ended a hidden cmd.exe it starts removes them and the folder.
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kUninstaller[] = L"Uninstall-core.exe";
// Exit code when the uninstaller cannot be started at all: NSIS's "stopped part-way" would be untrue,
// for nothing was changed; the installer's "busy" or "running" would mislead. 2 tells a script it failed.
constexpr DWORD kCannotStart = 2;

std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.rfind(L'\\'));
}

// The command line's arguments, as given: what follows the program's own name, quoted or not.
const wchar_t* Arguments() {
    const wchar_t* at = GetCommandLineW();
    if (*at == L'"') {
        for (++at; *at != L'\0' && *at != L'"'; ++at) {
        }
        if (*at == L'"') ++at;
    } else {
        while (*at != L'\0' && *at != L' ' && *at != L'\t') ++at;
    }
    while (*at == L' ' || *at == L'\t') ++at;
    return at;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring folder = OwnFolder();
    // NSIS reads the last _?= of the command line and takes all that follows it as the folder.
    std::wstring command = L"\"" + folder + L"\\" + kUninstaller + L"\" " + Arguments() + L" _?=" + folder;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process))
        return static_cast<int>(kCannotStart);
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = kCannotStart;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
