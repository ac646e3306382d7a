// The calculator program: one window, run until the user closes it. The program keeps
// nothing, so once the window is gone it ends without tearing the toolkit down.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/brand.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/wayland_frames.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Ends the process at once. The toolkit's own teardown, which a Wayland connection can hang in, is skipped;
// a sanitized build still checks for leaks first, as a normal exit would.
[[noreturn]] void EndNow(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the window to its menu entry, so that a Wayland desktop shows the entry's name and icon for it.
    QGuiApplication::setDesktopFileName(ui::ToQString(ui::kAppId));
    ui::Form1 window;
    ui::UseOwnFrameWhereNeeded(window);
    window.show();
    EndNow(application.exec());
}
