#include "ui/qt/display_box.h"

#include <QKeyEvent>
#include <QPalette>
#include <limits>

namespace ui {

DisplayBox::DisplayBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::ArrowCursor);
    // The engine puts no limit on the display's length; neither may the box.
    setMaxLength(std::numeric_limits<int>::max());

    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    // The selection looks the same whether or not the window is active.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

bool DisplayBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        windowShortcuts_.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        // Not overridden: the shortcut goes on to the window's menu item.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void DisplayBox::keyPressEvent(QKeyEvent* event) {
    // Read-only, so the line edit only moves the caret and the selection.
    QLineEdit::keyPressEvent(event);
    // Chords are commands, not typed characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    for (const QChar character : event->text()) emit characterTyped(character);
}

void DisplayBox::focusOutEvent(QFocusEvent* event) {
    // A line edit drops its selection when another control takes the focus; the
    // display keeps it.
    const int start = selectionStart();
    const auto length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0) setSelection(start, length);
}

}  // namespace ui
