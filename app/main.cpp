// The calculator program: one window, run until the user closes it. Qt needs no
// common-controls set-up before the window is made, so start-up begins with it.

#include <QApplication>

#include "ui/qt/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the window to its menu entry, so that a Wayland desktop shows the entry's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.qorvandel.calc"));
    ui::Form1 window;
    window.show();
    return application.exec();
}
