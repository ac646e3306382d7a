// Starts a Windows program and prints, in milliseconds, the time until its first
// window is shown and painted: until its thread first waits for input with nothing
// left to do, which comes after the first WM_PAINT. Then ends it, and prints its
// peak working set in KiB.
//   startup-probe.exe PROGRAM.exe     ->  "MS KIB"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    DWORD process;
    bool shown = false;
};

BOOL CALLBACK FindShown(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<Search*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == s.process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) s.shown = true;
    return !s.shown;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: startup-probe PROGRAM.exe\n", stderr);
        return 2;
    }
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    LARGE_INTEGER frequency, start, idle;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
        std::fprintf(stderr, "startup-probe: cannot start %ls\n", argv[1]);
        return 1;
    }
    const DWORD waited = WaitForInputIdle(child.hProcess, 20000);
    QueryPerformanceCounter(&idle);
    Search search{child.dwProcessId};
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(child.hProcess, &memory, sizeof memory);
    TerminateProcess(child.hProcess, 0);
    WaitForSingleObject(child.hProcess, INFINITE);
    if (waited != 0 || !search.shown) {
        std::fprintf(stderr, "startup-probe: %ls showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %zu\n",
                static_cast<double>(idle.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart),
                memory.PeakWorkingSetSize / 1024);
    return 0;
}
