// What only the Qt window has to show of the banner beyond the window suite
// (tests/window/): Qt's own clock runs it down, and none of the keys and chords a
// line edit acts on (editing keys, paste, undo) changes the display.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void theClockRunsItDown();
    void otherCharactersDoNothing_data();
    void otherCharactersDoNothing();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }
    QTimer* timer1() { return form_->findChild<QTimer*>(QStringLiteral("Timer1")); }

    std::unique_ptr<ui::Form1> form_;
};

void BannerTest::theClockRunsItDown() {
    // The clock itself, not the interval, is under test: 32 ticks of 1 ms.
    timer1()->setInterval(1);
    QTest::keyClick(t1(), 'a');
    QTRY_COMPARE_WITH_TIMEOUT(DisplayText(*form_), QString(), 30'000);
    QVERIFY(!timer1()->isActive());
}

void BannerTest::otherCharactersDoNothing_data() {
    QTest::addColumn<QStringList>("keysBefore");
    QTest::addColumn<bool>("scientific");
    QTest::newRow("at start") << QStringList() << false;
    QTest::newRow("entering 1.5") << QStringList{"1", ".", "5"} << false;
    QTest::newRow("operator pending") << QStringList{"8", "/"} << false;
    QTest::newRow("after =") << QStringList{"2", "+", "3", "="} << true;
    QTest::newRow("hexadecimal result") << QStringList{"2", "5", "5", "Hex"} << true;
}

void BannerTest::otherCharactersDoNothing() {
    QFETCH(QStringList, keysBefore);
    QFETCH(bool, scientific);
    if (scientific) Choose(*form_, "Sci");
    ClickKeys(*form_, keysBefore);
    t1()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    const QString before = StateText(form_->state());
    const QString shown = DisplayText(*form_);

    // Every printable ASCII character but the two that start the banner, then
    // editing keys and chords that a line edit would act on.
    QString typed;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (c != u'a' && c != u'A') typed += QChar(c);
    // Characters no key of a test keyboard makes, sent as the window system would.
    const QString composed = QStringLiteral("\u00E9\u0634\u064A\u06A9\u00C5");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } chords[] = {{Qt::Key_Return, {}},
                  {Qt::Key_Enter, {}},
                  {Qt::Key_Backspace, {}},
                  {Qt::Key_Delete, {}},
                  {Qt::Key_Escape, {}},
                  {Qt::Key_Home, {}},
                  {Qt::Key_V, Qt::ControlModifier},
                  {Qt::Key_Z, Qt::ControlModifier},
                  {Qt::Key_Y, Qt::ControlModifier},
                  {Qt::Key_K, Qt::ControlModifier},
                  {Qt::Key_Insert, Qt::ShiftModifier},
                  {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier},
                  {Qt::Key_A, Qt::AltModifier}};
    for (int round = 0; round < 3; ++round) {
        QTest::keyClicks(t1(), typed);
        for (const QChar c : composed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(t1(), &press);
        }
        for (const auto& chord : chords) QTest::keyClick(t1(), chord.key, chord.modifiers);
        QCOMPARE(StateText(form_->state()), before);
        QCOMPARE(DisplayText(*form_), shown);
        QVERIFY(!timer1()->isActive());
        QVERIFY(t1()->hasFocus());
    }
}

QTEST_MAIN(BannerTest)
#include "banner_test.moc"
