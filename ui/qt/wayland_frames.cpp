#include "ui/qt/wayland_frames.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <cstring>

#include "ui/qt/title_bar.h"

namespace ui {

namespace {

// Whether the compositor announces the xdg-decoration manager. Qt keeps its own
// connection to itself; a short second one only lists the compositor's globals.
bool CompositorDrawsFrames() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return true;  // nothing to learn: Qt's choice stands
    bool offered = false;
    static const wl_registry_listener kListener = {
        .global =
            [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return !answered || offered;
}

}  // namespace

void UseOwnFrameWhereNeeded(QMainWindow& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) return;
    if (CompositorDrawsFrames()) return;
    // Only this window: the dialogs keep the frame Qt gives them. Qt drops the
    // frameless hint beside a button hint, and the buttons are the bar's now.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    new TitleBar(window);
}

}  // namespace ui
