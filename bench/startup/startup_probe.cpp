// startup-probe: starts a program and measures the time until its first
// top-level window is mapped, and its peak resident memory.
//
//   startup-probe [--settle MS] PROGRAM [ARGS...]
//
// Prints "<milliseconds to map> <peak resident KiB>". The probe listens on the
// root window before the program starts, so no map can slip by; without a
// window manager a new top-level window is a child of the root, and its
// MapNotify arrives here. After the map the program runs MS more milliseconds
// (default 300, so that it paints its first frame) and is then killed; its peak
// resident memory comes from the kernel's accounting of the child.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/probe_option.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUp = std::chrono::seconds(30);

struct Connection {
    xcb_connection_t* c;
    ~Connection() { xcb_disconnect(c); }
};

bool ListenForMaps(xcb_connection_t* c, xcb_window_t root) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)), &std::free);
    return !error;  // the round trip also makes sure the server listens before the program starts
}

// Waits for a normal (not override-redirect) window to be mapped on the root.
bool WaitForMap(xcb_connection_t* c, xcb_window_t root, pid_t child) {
    const Clock::time_point deadline = Clock::now() + kGiveUp;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect) return true;
        }
        if (xcb_connection_has_error(c) || waitpid(child, nullptr, WNOHANG) == child) return false;
        poll(&fd, 1, 100);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 300;
    const int first = ReadLeadingOption(argc, argv, "--settle", settleMs);
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup-probe [--settle MS] PROGRAM [ARGS...]\n");
        return 2;
    }

    int screenNumber = 0;
    Connection x{xcb_connect(nullptr, &screenNumber)};
    if (xcb_connection_has_error(x.c)) {
        std::fprintf(stderr, "startup-probe: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    if (!ListenForMaps(x.c, root)) {
        std::fprintf(stderr, "startup-probe: cannot listen on the root window\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startup-probe: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    const bool mapped = WaitForMap(x.c, root, child);
    const Clock::time_point shown = Clock::now();
    if (mapped) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));

    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    if (!mapped) {
        std::fprintf(stderr, "startup-probe: %s showed no window\n", argv[first]);
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
