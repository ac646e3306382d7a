// The window's keys beyond what the key traces check (trace_window_test clicks
// those): a failing key that beeps and changes nothing, a display left as it was
// that keeps its selection, message boxes modal to the window, and the disabled "CE".

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class Form1KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void failingKeyKeepsTheState_data();
    void failingKeyKeepsTheState();
    void unchangedDisplayKeepsItsSelection_data();
    void unchangedDisplayKeepsItsSelection();
    void enterPressesTheFocusedKey();
    void messageBoxesAreModalToTheWindow();
    void ceDoesNothing();

private:
    std::unique_ptr<ui::Form1> form_;
};

void Form1KeysTest::failingKeyKeepsTheState_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("failingKey");

    QTest::newRow("+/- on a lone minus") << QStringList{"5", "+/-", "Back Space"} << QStringLiteral("+/-");
    QTest::newRow("* dividing by 0.0") << QStringList{"8", "/", "0", ".", "0"} << QStringLiteral("*");
    QTest::newRow("Log of 0") << QStringList{"0"} << QStringLiteral("Log");
    QTest::newRow("Exp of 1000") << QStringList{"1", "0", "0", "0"} << QStringLiteral("Exp");
}

void Form1KeysTest::failingKeyKeepsTheState() {
    QFETCH(QStringList, before);
    QFETCH(QString, failingKey);

    Choose(*form_, "Sci");
    MessageBoxAnswerer answerer(*form_);
    QSignalSpy beeps(form_.get(), &ui::Form1::beeped);
    ClickKeys(*form_, before);
    QCOMPARE(beeps.count(), 0);
    const QString displayBefore = DisplayText(*form_);
    const QString stateBefore = StateText(form_->state());

    ClickKeys(*form_, {failingKey});
    QCOMPARE(DisplayText(*form_), displayBefore);
    QCOMPARE(StateText(form_->state()), stateBefore);
    QCOMPARE(answerer.summaries(), QStringList());  // a failure is no message, but a beep
    QCOMPARE(beeps.count(), 1);

    // The window goes on: the next key works on the state the failure left.
    ClickKeys(*form_, {QStringLiteral("Cel"), QStringLiteral("4")});
    QCOMPARE(DisplayText(*form_), QStringLiteral("4"));
    QCOMPARE(beeps.count(), 1);
}

void Form1KeysTest::unchangedDisplayKeepsItsSelection_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("display");

    QTest::newRow("/ after a result") << QStringList{"2", "+", "3", "=", "*", "4", "="} << QStringLiteral("/")
                                      << QStringLiteral("20");
    QTest::newRow("a second point") << QStringList{"1", ".", "5"} << QStringLiteral(".") << QStringLiteral("1.5");
    QTest::newRow("a failing +/-") << QStringList{"5", "+/-", "Back Space"} << QStringLiteral("+/-")
                                   << QStringLiteral("-");
}

// The user selects the display, moves on with Tab and presses a key that leaves
// the text as it was: the selection stays.
void Form1KeysTest::unchangedDisplayKeepsItsSelection() {
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    QFETCH(QString, display);

    ClickKeys(*form_, before);
    auto* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    t1->setFocus();
    t1->selectAll();
    QTest::keyClick(t1, Qt::Key_Tab);
    ClickKeys(*form_, {key});
    QCOMPARE(DisplayText(*form_), display);
    QCOMPARE(t1->selectedText(), display);
}

// As Space does, and as a focused push button does on Windows.
void Form1KeysTest::enterPressesTheFocusedKey() {
    QPushButton* two = KeyWithCaption(*form_, QStringLiteral("2"));
    two->setFocus();
    QTest::keyClick(two, Qt::Key_Return);
    QCOMPARE(DisplayText(*form_), QStringLiteral("2"));
    QTest::keyClick(two, Qt::Key_Enter);
    QCOMPARE(DisplayText(*form_), QStringLiteral("22"));
    QTest::keyClick(two, Qt::Key_Space);
    QCOMPARE(DisplayText(*form_), QStringLiteral("222"));
    QVERIFY(two->hasFocus());
}

void Form1KeysTest::messageBoxesAreModalToTheWindow() {
    MessageBoxAnswerer answerer(*form_);
    ClickKeys(*form_, {"7", "/", "0", "="});
    QCOMPARE(answerer.shown().size(), 1);
    const ShownMessage& box = answerer.shown().front();
    QVERIFY(box.modalToForm);
    QCOMPARE(box.buttons, QMessageBox::Ok);
}

void Form1KeysTest::ceDoesNothing() {
    ClickKeys(*form_, {"1", "2", "+", "3"});
    const QString stateBefore = StateText(form_->state());
    auto* ce = form_->findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(!ce->isEnabled());
    QTest::mouseClick(ce, Qt::LeftButton);
    ce->click();
    QCOMPARE(StateText(form_->state()), stateBefore);
    QCOMPARE(DisplayText(*form_), QStringLiteral("3"));
}

QTEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
