// A display of a million characters: T1 holds an ellipsis and its last 1023, the
// engine keeps all of them, and the window stays usable, painting, moving the
// caret, calculating and switching its views and language. Typing a million digits through the window's buttons would
// lay out the display text a million times, so the digits go through the engine's keys on the window's own state, and
// only the keys after them are clicked.

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/qt/window_test_support.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

constexpr qsizetype kLength = 1'000'000;

}  // namespace

class LongDisplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form_.reset(); }

    void showsItsEnd();
    void failingKeysLeaveItShown();
    void staysUsable();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }
    // An ellipsis, then the display's last 1023 characters.
    bool showsTheEngineDisplay() {
        const QString display = ui::ToQString(form_->state().Display);
        return t1()->text() == QChar(0x2026) + display.right(1023);
    }

    std::unique_ptr<ui::Form1> form_;
};

void LongDisplayWindowTest::init() {
    form_ = std::make_unique<ui::Form1>();
    form_->show();
    // Without a window manager nothing else activates the window on X11.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The window offers its state read-only; the state itself is not const.
    auto& state = const_cast<calc::CalcState&>(form_->state());
    calc::NoMessages messages;  // the digit keys show none
    for (qsizetype i = 1; i < kLength; ++i) calc::press(state, calc::Key::Digit9, messages);
    ClickKeys(*form_, {"9"});
}

void LongDisplayWindowTest::showsItsEnd() {
    QCOMPARE(form_->state().Display.size(), std::size_t(kLength));
    QCOMPARE(t1()->text().size(), 1024);
    QVERIFY(showsTheEngineDisplay());
    // Painted, with the caret at either end and the whole text selected.
    QVERIFY(!form_->grab().isNull());
    QTest::keyClick(t1(), Qt::Key_Home);
    QCOMPARE(t1()->cursorPosition(), 0);
    QTest::keyClick(t1(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(t1()->selectedText().size(), 1024);
    QVERIFY(!form_->grab().isNull());
}

void LongDisplayWindowTest::failingKeysLeaveItShown() {
    // Far beyond the double range: every key that reads the number fails.
    Choose(*form_, "Sci");
    for (const calc::KeyInfo& info : calc::kKeys)
        if (!calc::NeverFails(info.key)) ClickKeys(*form_, {ui::ToQString(info.caption)});
    QCOMPARE(form_->state().Display.size(), std::size_t(kLength));
    QVERIFY(showsTheEngineDisplay());
    ClickKeys(*form_, {"Back Space"});
    QCOMPARE(form_->state().Display.size(), std::size_t(kLength - 1));
    QVERIFY(showsTheEngineDisplay());
}

void LongDisplayWindowTest::staysUsable() {
    Choose(*form_, "Lang");
    Choose(*form_, "Sci");
    Choose(*form_, "standard");
    QVERIFY(showsTheEngineDisplay());
    // The banner replaces the long text, and a calculation works as ever.
    t1()->setFocus();
    QTest::keyClick(t1(), 'a');
    windowtest::TickTimer1(*form_);
    QCOMPARE(t1()->text().size(), 31);
    ClickKeys(*form_, {"Cel", "2", "+", "3", "="});
    QCOMPARE(t1()->text(), QStringLiteral("5"));
}

QTEST_MAIN(LongDisplayWindowTest)
#include "long_display_window_test.moc"
