// startup-probe: starts a program and measures its start-up: the time until its
// first top-level window is mapped and until that window is first painted, the
// processor time it took, and its memory.
//
//   startup-probe [--settle MS] PROGRAM [ARGS...]
//
// Prints "<ms to map> <ms to first paint> <CPU ms> <private KiB> <peak resident KiB>".
// The probe listens on the root window before the program starts, so no window
// can slip by; without a window manager a new top-level window is a child of the
// root, and its CreateNotify and MapNotify arrive here. Each new window is watched
// through DAMAGE from its creation, so the first paint of the mapped one is seen
// however soon it comes. After the map the program runs MS more milliseconds
// (default 300, so that it finishes its first frame); its private memory, the
// dirty pages it shares with no other process, is then read from /proc and it is
// killed. (Clean pages are left out: a library's count as private only while no
// other process on the machine maps that library.) Its
// processor time and peak resident memory come from the kernel's accounting of
// the child.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Connection {
    xcb_connection_t* c;
    ~Connection() { xcb_disconnect(c); }
};

bool ListenForWindows(xcb_connection_t* c, xcb_window_t root) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Reply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)), &std::free);
    return !error;  // the round trip also makes sure the server listens before the program starts
}

struct Shown {
    Clock::time_point mapped;
    Clock::time_point painted;
};

// Waits for a normal (not override-redirect) window to be mapped on the root and
// then for its first damage.
std::optional<Shown> WaitForFirstPaint(xcb_connection_t* c, xcb_window_t root, std::uint8_t damageEvent, pid_t child) {
    const Clock::time_point deadline = Clock::now() + kGiveUp;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    std::optional<xcb_window_t> window;
    std::set<xcb_window_t> damaged;  // painted before their map
    Shown shown;
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            Reply<xcb_generic_event_t> owned(event, &std::free);
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                if (create->parent == root)
                    xcb_damage_create(c, xcb_generate_id(c), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY && !window) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (map->event != root || map->override_redirect) continue;
                window = map->window;
                shown.mapped = Clock::now();
                if (damaged.contains(*window)) {
                    shown.painted = shown.mapped;
                    return shown;
                }
            } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                if (!window) {
                    damaged.insert(damage->drawable);
                } else if (damage->drawable == *window) {
                    shown.painted = Clock::now();
                    return shown;
                }
            }
        }
        if (xcb_connection_has_error(c) || waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
        poll(&fd, 1, 100);
    }
    return std::nullopt;
}

// The process's private dirty pages in KiB; 0 when unreadable.
long PrivateKib(pid_t pid) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        std::fopen(("/proc/" + std::to_string(pid) + "/smaps_rollup").c_str(), "r"), &std::fclose);
    if (!file) return 0;
    constexpr std::string_view kField = "Private_Dirty:";
    char line[256];
    while (std::fgets(line, sizeof line, file.get())) {
        std::string_view text(line);
        if (!text.starts_with(kField)) continue;
        text.remove_prefix(std::min(text.find_first_not_of(' ', kField.size()), text.size()));
        long kib = 0;
        std::from_chars(text.data(), text.data() + text.size(), kib);
        return kib;
    }
    return 0;
}

double Milliseconds(const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; }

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
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x.c, &xcb_damage_id);
    Reply<xcb_damage_query_version_reply_t> version(
        damage && damage->present ? xcb_damage_query_version_reply(x.c, xcb_damage_query_version(x.c, 1, 1), nullptr)
                                  : nullptr,
        &std::free);
    if (!version || !ListenForWindows(x.c, root)) {
        std::fprintf(stderr, "startup-probe: needs a display with DAMAGE whose root window it can listen on\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startup-probe: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    const std::optional<Shown> shown = WaitForFirstPaint(x.c, root, damage->first_event, child);
    if (shown) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long privateKib = PrivateKib(child);

    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    if (!shown) {
        std::fprintf(stderr, "startup-probe: %s showed no window\n", argv[first]);
        return 1;
    }
    const auto since = [start](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    std::printf("%.2f %.2f %.1f %ld %ld\n", since(shown->mapped), since(shown->painted),
                Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), privateKib, usage.ru_maxrss);
    return 0;
}
