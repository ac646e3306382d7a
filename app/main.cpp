// The calculator program: one window, run until the user closes it. Qt needs no
// common-controls set-up before the window is made, so start-up begins with it.

#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::Form1 window;
    window.show();
    return application.exec();
}
