#include "ui/qt/display_box.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <cmath>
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

    // A child, so that tests can drive the blink.
    caretBlink_.setParent(this);
    caretBlink_.setObjectName(QStringLiteral("caretBlink"));
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        update(caretRect());
    });
    // A caret that moves shows at once in its new place.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        startAtAWholeGlyph();
        if (!hasFocus()) return;
        showCaret();
        update();
    });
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

void DisplayBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    showCaret();
}

void DisplayBox::focusOutEvent(QFocusEvent* event) {
    // A line edit drops its selection when another control takes the focus; the
    // display keeps it.
    const int start = selectionStart();
    const auto length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0) setSelection(start, length);
    caretBlink_.stop();
    caretOn_ = false;
    update(caretRect());
}

void DisplayBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!caretOn_ && blankStrip_.isEmpty()) return;
    QPainter painter(this);
    if (!blankStrip_.isEmpty()) painter.fillRect(blankStrip_, palette().color(QPalette::Base));
    if (caretOn_) painter.fillRect(caretRect(), palette().color(QPalette::Text));
}

void DisplayBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    startAtAWholeGlyph();
}

void DisplayBox::showText(const QString& text) {
    // A text of another length moves the caret, which places the line anew.
    const int caret = cursorPosition();
    setText(text);
    if (cursorPosition() == caret) startAtAWholeGlyph();
}

void DisplayBox::startAtAWholeGlyph() {
    // The line as a line edit lays its text out: its contents, less the margins,
    // less the two pixels it keeps at either side.
    constexpr int kLineEditSideMargin = 2;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int line = contents.width() - 2 * kLineEditSideMargin;
    int margin = 0;
    QRect strip;
    const QString shown = text();
    const QFontMetricsF metrics(font());
    // A text that fits at its widest glyphs needs no look at each one.
    if (cursorPosition() == shown.size() && static_cast<qreal>(shown.size()) * metrics.maxWidth() > line - 1) {
        // With the caret at the end the line shows the text's last `line - 1`
        // pixels: the glyphs that fit there whole, from the end, and a cut one
        // before them if any is left.
        qreal tail = 0;
        qsizetype first = shown.size();
        for (; first > 0; --first) {
            const qreal advance = metrics.horizontalAdvance(shown[first - 1]);
            if (tail + advance > line - 1) break;
            tail += advance;
        }
        // Right-to-left text scrolls the other way.
        if (first > 0 && !shown.isRightToLeft()) {
            margin = int(std::floor(line - 1 - tail));
            strip = QRect(contents.left() + margin, contents.top(), kLineEditSideMargin, contents.height());
        }
    }
    blankStrip_ = strip;
    if (margin != textMargins().left())
        setTextMargins(margin, 0, 0, 0);
    else
        update(blankStrip_);
}

void DisplayBox::showCaret() {
    caretOn_ = true;
    update(caretRect());
    // A flash time of 0 or less asks for a caret that does not blink.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime > 0)
        caretBlink_.start(flashTime / 2);
    else
        caretBlink_.stop();
}

// A line as wide as the style's text caret in the middle of the area the line
// edit gives its cursor.
QRect DisplayBox::caretRect() const {
    const QRect area = cursorRect();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(area.center().x(), area.top(), width, area.height());
}

}  // namespace ui
