// The states a screen reader reads off a key: a key held down is pressed. (What a
// view switch announces reaches only a live accessibility bus, which no test has.)

#include <QAccessible>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "tests/qt/window_test_support.h"

class KeyStatesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = windowtest::StartForm1(); }
    void cleanup() { form_.reset(); }

    void heldKeyIsPressed();

private:
    std::unique_ptr<ui::Form1> form_;
};

void KeyStatesTest::heldKeyIsPressed() {
    QPushButton* five = windowtest::KeyWithCaption(*form_, QStringLiteral("5"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(five);
    QVERIFY(!accessible->state().pressed);
    QTest::mousePress(five, Qt::LeftButton);
    QVERIFY(accessible->state().pressed);
    QTest::mouseRelease(five, Qt::LeftButton);
    QVERIFY(!accessible->state().pressed);
}

QTEST_MAIN(KeyStatesTest)
#include "key_states_test.moc"
