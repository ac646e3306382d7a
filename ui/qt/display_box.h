#pragma once
// T1: a locked single-line display. It takes the focus, shows its caret and lets
// its text be selected, but typed characters never enter the text: they are
// reported to the window instead.

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QTimer>

namespace ui {

class DisplayBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit DisplayBox(QWidget* parent);

    // Key sequences that belong to the window's menus. A line edit claims some of
    // them (select all, copy, cut) while it has the focus; the menus must win.
    void reserveShortcut(const QKeySequence& sequence) { windowShortcuts_.append(sequence); }

    // A new text, shown from its end, the caret there.
    void showText(const QString& text);

signals:
    void characterTyped(QChar character);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A read-only line edit draws no caret, so the box draws its own while it has
    // the focus, blinking at the desktop's rate.
    void showCaret();
    QRect caretRect() const;
    // A line edit scrolls a text too long for it by pixels, and the first glyph in
    // view would show cut: the box narrows the line from the left, by a margin, to
    // start at a whole glyph while the caret is at the text's end, and blanks the
    // strip the line edit keeps before the line, where the glyph before would show.
    void startAtAWholeGlyph();

    QList<QKeySequence> windowShortcuts_;
    QTimer caretBlink_;
    bool caretOn_ = false;
    QRect blankStrip_;
};

}  // namespace ui
