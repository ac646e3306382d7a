// A weston module for the Wayland smoke test: what the compositor itself knows of the client windows, and
// a way to close them without any input device (the headless backend has none).
//
//   weston --backend=headless-backend.so --modules=/path/to/calc-window-probe.so
//
// Each time the mapped windows change, one line goes to standard output:
//   windows: APP_ID WIDTHxHEIGHT TITLE; APP_ID WIDTHxHEIGHT TITLE; ...
// with the window geometry and title each client set (nothing after the colon when none is mapped). SIGUSR1 sends
// every window the close request that a desktop sends when the user clicks its close button.

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <weston/weston.h>

enum { kPollMs = 20, kReportSize = 4096 };

struct probe {
    struct weston_compositor* compositor;
    struct wl_event_source* poll;
    char last[kReportSize];
};

// Calls `visit` once for each mapped window of a client, in stacking order.
static void for_each_window(struct probe* probe, void (*visit)(struct weston_desktop_surface*, void*), void* data) {
    struct weston_view* view;
    wl_list_for_each(view, &probe->compositor->view_list, link) {
        struct weston_surface* surface = view->surface;
        if (!weston_surface_is_mapped(surface) || !weston_surface_is_desktop_surface(surface)) continue;
        visit(weston_surface_get_desktop_surface(surface), data);
    }
}

static void describe(struct weston_desktop_surface* window, void* data) {
    char* report = data;
    const char* app_id = weston_desktop_surface_get_app_id(window);
    const char* title = weston_desktop_surface_get_title(window);
    const struct weston_geometry size = weston_desktop_surface_get_geometry(window);
    const size_t used = strlen(report);
    snprintf(report + used, kReportSize - used, " %s %dx%d %s;", app_id ? app_id : "(none)", size.width, size.height,
             title ? title : "");
}

static int report_windows(void* data) {
    struct probe* probe = data;
    char report[kReportSize] = "windows:";
    for_each_window(probe, describe, report);
    if (strcmp(report, probe->last) != 0) {
        printf("%s\n", report);
        fflush(stdout);
        memcpy(probe->last, report, sizeof report);
    }
    wl_event_source_timer_update(probe->poll, kPollMs);
    return 0;
}

static void close_window(struct weston_desktop_surface* window, void* data) {
    (void)data;
    weston_desktop_surface_close(window);
}

static int close_windows(int signal_number, void* data) {
    (void)signal_number;
    for_each_window(data, close_window, NULL);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    static struct probe probe;
    probe.compositor = compositor;
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    probe.poll = wl_event_loop_add_timer(loop, report_windows, &probe);
    if (!probe.poll || !wl_event_loop_add_signal(loop, SIGUSR1, close_windows, &probe)) return -1;
    wl_event_source_timer_update(probe.poll, kPollMs);
    return 0;
}
