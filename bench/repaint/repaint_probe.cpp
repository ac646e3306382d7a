// repaint-probe: the calculator and its floor side by side on one X display, clicked in turn. It starts
// two programs whose windows have the calculator's client area at their bottom, then clicks the key "7" of
// each in turn through XTest, CLICKS times each, and measures each time from the mouse release to the first
// repaint of that window's display that XDamage reports. Clicking the two in turn, under the same load,
// keeps a busy machine from favouring one of them.
//
//   repaint-probe [--clicks N] PROGRAM FLOOR       (default: 30 clicks each)
//
// Prints one line per pair of clicks: the milliseconds of PROGRAM, then of FLOOR. Needs an X server with
// the XTest and DAMAGE extensions and no window manager (Xvfb), so that a new top-level window is a child
// of the root and its MapNotify arrives here. Before each click the pointer rests on the key until the
// window has finished repainting, and so between the press and the release; a window's clicks are further
// apart than a double click.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/probe_option.h"
#include "bench/repaint/clicked_key.h"
#include "ui/qt/pixels.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr auto kGiveUp = std::chrono::seconds(30);
// No damage for this long: the window has finished painting.
constexpr auto kQuiet = std::chrono::milliseconds(50);
// Longer than the toolkit's double-click interval (400 ms): each click is a click of its own.
constexpr auto kBetweenClicks = std::chrono::milliseconds(500);
// The toolkit loses a click that comes too soon after the pointer entered its window.
constexpr auto kOnKeyBeforePress = std::chrono::milliseconds(200);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Probe {
    xcb_connection_t* c;
    xcb_window_t root;
    std::uint8_t damageEvent = 0;  // the DAMAGE extension's first event code
};

// One of the two programs: its window, where its display is, and where to click.
struct Target {
    pid_t pid = -1;
    xcb_window_t window = 0;
    QRect display;  // in the window
    QPoint key;     // on the screen
    Clock::time_point lastClick;
};

Reply<xcb_generic_event_t> NextEvent(Probe& p, Clock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(p.c), POLLIN, 0};
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(p.c)) return {event, &std::free};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(p.c)) return {nullptr, &std::free};
        poll(&fd, 1, int(left));
    }
}

const xcb_damage_notify_event_t* AsDamage(const Probe& p, const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7F) != p.damageEvent + XCB_DAMAGE_NOTIFY) return nullptr;
    return reinterpret_cast<const xcb_damage_notify_event_t*>(event);
}

// Reads events until no damage has come for kQuiet.
void WaitUntilQuiet(Probe& p) {
    while (auto event = NextEvent(p, Clock::now() + kQuiet)) {
    }
}

bool Intersects(const xcb_rectangle_t& a, const QRect& b) {
    return a.x < b.x() + b.width() && b.x() < a.x + a.width && a.y < b.y() + b.height() && b.y() < a.y + a.height;
}

// Waits for a damage of the target's window that touches its display.
std::optional<Clock::time_point> WaitForDisplayDamage(Probe& p, const Target& target) {
    const Clock::time_point deadline = Clock::now() + kGiveUp;
    while (auto event = NextEvent(p, deadline)) {
        const xcb_damage_notify_event_t* damage = AsDamage(p, event.get());
        if (damage && damage->drawable == target.window && Intersects(damage->area, target.display))
            return Clock::now();
    }
    return std::nullopt;
}

std::optional<xcb_window_t> WaitForMap(Probe& p) {
    const Clock::time_point deadline = Clock::now() + kGiveUp;
    while (auto event = NextEvent(p, deadline)) {
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event == p.root && !map->override_redirect) return map->window;
    }
    return std::nullopt;
}

bool SetUp(Probe& p) {
    int screenNumber = 0;
    p.c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(p.c)) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(p.c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    p.root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(p.c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(p.c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) return false;
    p.damageEvent = damage->first_event;
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(p.c, xcb_damage_query_version(p.c, 1, 1), nullptr), &std::free);

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Reply<xcb_generic_error_t> error(
        xcb_request_check(p.c, xcb_change_window_attributes_checked(p.c, p.root, XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    return version && !error;
}

void Fake(Probe& p, std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0) {
    xcb_test_fake_input(p.c, type, detail, XCB_CURRENT_TIME, p.root, std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(p.c);
}

// Starts the program and finds its window's display and key.
bool Start(Probe& p, const char* program, Target& target) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, nullptr);
        std::fprintf(stderr, "repaint-probe: cannot run %s: %s\n", program, std::strerror(errno));
        _exit(127);
    }
    target.pid = pid;
    const std::optional<xcb_window_t> window = WaitForMap(p);
    if (!window) return false;
    target.window = *window;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(p.c, xcb_get_geometry(p.c, *window), nullptr),
                                             &std::free);
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(p.c, xcb_translate_coordinates(p.c, *window, p.root, 0, 0), nullptr),
        &std::free);
    if (!geometry || !origin) return false;
    // The client area is the bottom of the window, below the menu bar if there is one.
    const int clientTop = geometry->height - ui::ToPixels(ui::kClientHeight);
    target.display = ui::ToPixels(ui::kDisplayRect).translated(0, clientTop);
    target.key = ui::ToPixels(repaint::kClickedKey.rect).translated(origin->dst_x, origin->dst_y + clientTop).center();
    xcb_damage_create(p.c, xcb_generate_id(p.c), *window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    WaitUntilQuiet(p);
    return true;
}

// One click on the target's key: the milliseconds from the release to the display's repaint.
std::optional<double> Click(Probe& p, Target& target) {
    std::this_thread::sleep_until(target.lastClick + kBetweenClicks);
    target.lastClick = Clock::now();
    Fake(p, XCB_MOTION_NOTIFY, 0, target.key.x(), target.key.y());
    std::this_thread::sleep_for(kOnKeyBeforePress);
    WaitUntilQuiet(p);  // the key under the pointer, and the other window's key it left
    Fake(p, XCB_BUTTON_PRESS, 1);
    WaitUntilQuiet(p);  // the key's pressed look
    Fake(p, XCB_BUTTON_RELEASE, 1);
    const Clock::time_point released = Clock::now();
    const std::optional<Clock::time_point> repainted = WaitForDisplayDamage(p, target);
    if (!repainted) return std::nullopt;
    return Ms(*repainted - released).count();
}

// Starts both programs and clicks them in turn; the pid of each one started is in `targets`.
bool Measure(Probe& p, char** programs, Target (&targets)[2], int clicks) {
    if (!Start(p, programs[0], targets[0]) || !Start(p, programs[1], targets[1])) return false;
    for (int i = 0; i < clicks; ++i) {
        const std::optional<double> programMs = Click(p, targets[0]);
        const std::optional<double> floorMs = Click(p, targets[1]);
        if (!programMs || !floorMs) return false;
        std::printf("%.4f %.4f\n", *programMs, *floorMs);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int clicks = 30;
    const int first = ReadLeadingOption(argc, argv, "--clicks", clicks);
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: repaint-probe [--clicks N] PROGRAM FLOOR\n");
        return 2;
    }

    Probe p{};
    if (!SetUp(p)) {
        std::fprintf(stderr, "repaint-probe: needs a display with the XTest and DAMAGE extensions\n");
        return 1;
    }
    Target targets[2];
    const bool measured = Measure(p, argv + first, targets, clicks);
    for (const Target& target : targets) {
        if (target.pid <= 0) continue;
        kill(target.pid, SIGKILL);
        waitpid(target.pid, nullptr, 0);
    }
    xcb_disconnect(p.c);
    if (!measured) {
        std::fprintf(stderr, "repaint-probe: a window did not show or did not repaint its display\n");
        return 1;
    }
    return 0;
}
