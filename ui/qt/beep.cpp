/*
 * Sounds the desktop's alert through Qt's static call, so callers pass no window.
 */
#include "ui/qt/beep.h"

#include <QApplication>

void ui::Beep() { QApplication::beep(); }
