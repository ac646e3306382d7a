/*
 * Turns the engine's UTF-16 texts and message style into a one-button Qt box.
 */
#include "ui/qt/message_box.h"

#include <QMessageBox>

#include "ui/qt/qt_text.h"

namespace ui {

void ShowModalMessage(QWidget& owner, std::u16string_view text, std::u16string_view title, calc::MessageStyle style) {
    const QMessageBox::Icon icon =
        style == calc::MessageStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, ToQString(title), ToQString(text), QMessageBox::Ok, &owner);
    // Runs a nested event loop, so timers still fire before this returns.
    box.exec();
}

}  // namespace ui
