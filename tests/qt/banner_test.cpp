// The hidden key of the display: "a" or "A" shows the banner, each tick of
// Timer1 takes a character off. The ticks are driven directly, except in one
// check that the real clock runs the banner down too. Nothing else typed into
// the display may have any effect.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

namespace {

const QString kBanner = QStringLiteral(" Qorvandel Love You             ");

}  // namespace

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void thirtyTwoTicks();
    void capitalALikeSmall();
    void typingAAgainStartsOver();
    void pointStaysRefusedAfterTheBanner();
    void celWhileItRuns();
    void keysWhileItRuns();
    void ticksApplyTheLatestColour();
    void theClockRunsItDown();
    void otherCharactersDoNothing_data();
    void otherCharactersDoNothing();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }
    QTimer* timer1() { return form_->findChild<QTimer*>(QStringLiteral("Timer1")); }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) form_->bannerTick();
    }

    std::unique_ptr<ui::Form1> form_;
};

void BannerTest::thirtyTwoTicks() {
    QCOMPARE(kBanner.size(), 32);
    ClickKeys(*form_, {"1", "2", "+", "3"});
    const QString calculation = StateTextBut(form_->state(), &calc::CalcState::Display);
    QTest::keyClick(t1(), 'a');
    QCOMPARE(DisplayText(*form_), kBanner);
    QVERIFY(timer1()->isActive());

    for (int tick = 1; tick <= 32; ++tick) {
        form_->bannerTick();
        QCOMPARE(DisplayText(*form_), kBanner.left(32 - tick));
        QCOMPARE(timer1()->isActive(), tick < 32);
        QCOMPARE(StateTextBut(form_->state(), &calc::CalcState::Display), calculation);
    }
    // Spot checks of the same run, as a user would describe it.
    QTest::keyClick(t1(), 'a');
    ticks(1);
    QCOMPARE(DisplayText(*form_).size(), 31);
    ticks(12);
    QVERIFY(DisplayText(*form_).endsWith(QStringLiteral("You")));
    ticks(18);
    QCOMPARE(DisplayText(*form_), QStringLiteral(" "));
    ticks(1);
    QCOMPARE(DisplayText(*form_), QString());
    QVERIFY(!timer1()->isActive());
}

void BannerTest::capitalALikeSmall() {
    QTest::keyClick(t1(), 'A');
    QCOMPARE(DisplayText(*form_), kBanner);
    QVERIFY(timer1()->isActive());
    QCOMPARE(t1()->isReadOnly(), true);
}

void BannerTest::typingAAgainStartsOver() {
    QTest::keyClick(t1(), 'a');
    ticks(5);
    QTest::keyClick(t1(), 'a');
    QCOMPARE(DisplayText(*form_), kBanner);
    QVERIFY(timer1()->isActive());
}

void BannerTest::pointStaysRefusedAfterTheBanner() {
    ClickKeys(*form_, {"1", ".", "5"});
    QTest::keyClick(t1(), 'a');
    ticks(32);
    QCOMPARE(DisplayText(*form_), QString());
    ClickKeys(*form_, {"."});
    QCOMPARE(DisplayText(*form_), QString());
}

void BannerTest::celWhileItRuns() {
    QTest::keyClick(t1(), 'a');
    ticks(3);
    ClickKeys(*form_, {"Cel"});
    QCOMPARE(DisplayText(*form_), QString());
    QVERIFY(timer1()->isActive());  // "Cel" does not stop it; the next tick does
    ticks(1);
    QCOMPARE(DisplayText(*form_), QString());
    QVERIFY(!timer1()->isActive());
}

void BannerTest::keysWhileItRuns() {
    // Entering a number: the digit joins the banner, and the next tick takes it off.
    QTest::keyClick(t1(), 'a');
    ClickKeys(*form_, {"7"});
    QCOMPARE(DisplayText(*form_), kBanner + u'7');
    ticks(1);
    QCOMPARE(DisplayText(*form_), kBanner);
    // The strict reading fails on the banner, and the display stays.
    MessageBoxAnswerer answerer(*form_);
    ClickKeys(*form_, {"+/-"});
    QCOMPARE(DisplayText(*form_), kBanner);

    // After an operator the digit starts a new number, which the clock then eats.
    ClickKeys(*form_, {"Cel", "8", "+"});
    QTest::keyClick(t1(), 'a');
    ClickKeys(*form_, {"7"});
    QCOMPARE(DisplayText(*form_), QStringLiteral("7"));
    ticks(1);
    QCOMPARE(DisplayText(*form_), QString());
    QVERIFY(!timer1()->isActive());
    QCOMPARE(answerer.summaries(), QStringList());
}

void BannerTest::ticksApplyTheLatestColour() {
    QTest::keyClick(t1(), 'a');
    {
        ColorDialogAnswerer answerer(*form_, QColor(Qt::magenta));
        Choose(*form_, "Color");
    }
    ticks(1);
    QCOMPARE(t1()->palette().color(QPalette::Text), QColor(Qt::magenta));
}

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
