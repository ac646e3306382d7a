// The display's own caret: it blinks at the desktop's flash time (half of it on,
// half off), stands still where the desktop asks for no blinking, shows at once
// where it moves to, and never shows while a key has the focus.

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class DisplayCaretTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() {
        form_.reset();
        QGuiApplication::styleHints()->setCursorFlashTime(kDesktopFlashTime);
    }

    void blinksAtTheDesktopsRate_data();
    void blinksAtTheDesktopsRate();
    void showsAtOnceWhereItMoves();
    void staysOffWhileAKeyHasTheFocus();

private:
    static inline const int kDesktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();

    QLineEdit* t1() const { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }
    QTimer* blink() const { return t1()->findChild<QTimer*>(QStringLiteral("caretBlink")); }
    void tick() const { QMetaObject::invokeMethod(blink(), "timeout"); }
    // Pixels of the text colour inside the display's frame: the digits' and the caret's.
    int textColouredPixels() const {
        const QImage shown = t1()->grab().toImage();
        const QRgb text = t1()->palette().color(QPalette::Text).rgb();
        int count = 0;
        for (int y = 3; y < shown.height() - 3; ++y)
            for (int x = 3; x < shown.width() - 3; ++x) count += shown.pixel(x, y) == text;
        return count;
    }
    // The display focused anew, with the caret's state at that moment.
    void focusDisplay() {
        form_->findChild<QPushButton*>(QStringLiteral("Command3"))->setFocus();
        t1()->setFocus();
    }

    std::unique_ptr<ui::Form1> form_;
};

void DisplayCaretTest::blinksAtTheDesktopsRate_data() {
    QTest::addColumn<int>("flashTime");
    QTest::addColumn<int>("interval");  // 0: the caret does not blink
    QTest::newRow("1000 ms") << 1000 << 500;
    QTest::newRow("1200 ms") << 1200 << 600;
    QTest::newRow("no blinking") << 0 << 0;
}

void DisplayCaretTest::blinksAtTheDesktopsRate() {
    QFETCH(int, flashTime);
    QFETCH(int, interval);
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    focusDisplay();
    const int withCaret = textColouredPixels();
    QCOMPARE_GE(withCaret, 10);  // a line across the text's height
    QCOMPARE(blink()->isActive(), interval > 0);
    if (interval == 0) return;
    QCOMPARE(blink()->interval(), interval);
    tick();
    QCOMPARE(textColouredPixels(), 0);
    tick();
    QCOMPARE(textColouredPixels(), withCaret);
}

// With "1234" shown, the caret blinked off, Home brings it back at the text's start.
void DisplayCaretTest::showsAtOnceWhereItMoves() {
    QGuiApplication::styleHints()->setCursorFlashTime(1000);
    ClickKeys(*form_, {"1", "2", "3", "4"});
    QCOMPARE(DisplayText(*form_), QStringLiteral("1234"));
    focusDisplay();
    tick();
    const int digits = textColouredPixels();
    QTest::keyClick(t1(), Qt::Key_Home);
    QCOMPARE(t1()->cursorPosition(), 0);
    QCOMPARE_GE(textColouredPixels(), digits + 10);
}

// A click on a focused key writes the display, which moves its cursor: no caret
// may come of it while the key keeps the focus.
void DisplayCaretTest::staysOffWhileAKeyHasTheFocus() {
    ClickKeys(*form_, {"1", "2"});
    QCOMPARE(DisplayText(*form_), QStringLiteral("12"));
    QVERIFY(!t1()->hasFocus());
    QVERIFY(!blink()->isActive());
    const int shown = textColouredPixels();
    // The same text once the display has had the focus and lost it: no caret.
    focusDisplay();
    form_->findChild<QPushButton*>(QStringLiteral("Command15"))->setFocus();
    QCOMPARE(shown, textColouredPixels());
}

QTEST_MAIN(DisplayCaretTest)
#include "display_caret_test.moc"
