#include "ui/qt/wayland_frames.h"

#include <dlfcn.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <cstring>

#include "ui/qt/title_bar.h"

namespace ui {

namespace {

// The Wayland client library, taken from the process where Qt's Wayland plugin has
// loaded it: linked in, it would cost every start on X11 too about 1% of its
// processor time. The header gives only the types and the functions' signatures.
class WaylandClient {
public:
    WaylandClient() : library_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {}
    ~WaylandClient() {
        if (library_) dlclose(library_);
    }
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    template <typename Function>
    Function* get(const char* name) const {
        return library_ ? reinterpret_cast<Function*>(dlsym(library_, name)) : nullptr;
    }

private:
    void* library_;
};

// Whether the compositor announces the xdg-decoration manager. Qt keeps its own
// connection to itself; a short second one only lists the compositor's globals.
bool CompositorDrawsFrames() {
    const WaylandClient client;
    auto* connect = client.get<decltype(wl_display_connect)>("wl_display_connect");
    auto* roundtrip = client.get<decltype(wl_display_roundtrip)>("wl_display_roundtrip");
    auto* disconnect = client.get<decltype(wl_display_disconnect)>("wl_display_disconnect");
    auto* marshal = client.get<decltype(wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
    auto* addListener = client.get<decltype(wl_proxy_add_listener)>("wl_proxy_add_listener");
    auto* destroy = client.get<decltype(wl_proxy_destroy)>("wl_proxy_destroy");
    const auto* registryInterface = client.get<const wl_interface>("wl_registry_interface");
    if (!connect || !roundtrip || !disconnect || !marshal || !addListener || !destroy || !registryInterface)
        return true;  // nothing to learn: Qt's choice stands

    wl_display* display = connect(nullptr);
    if (!display) return true;
    bool offered = false;
    static const wl_registry_listener kListener = {
        .global =
            [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    // What wl_display_get_registry does.
    wl_proxy* registry =
        marshal(reinterpret_cast<wl_proxy*>(display), WL_DISPLAY_GET_REGISTRY, registryInterface, 1, 0, nullptr);
    if (!registry) {
        disconnect(display);
        return true;
    }
    addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kListener)), &offered);
    const bool answered = roundtrip(display) >= 0;
    destroy(registry);
    disconnect(display);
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
