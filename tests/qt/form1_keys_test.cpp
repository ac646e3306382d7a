// A key that leaves the display as it was keeps the display's selection: Qt's line
// edit would drop it on any write of its text. (The keys themselves are the window
// suite's, tests/window/.)

#include <QLineEdit>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class Form1KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void unchangedDisplayKeepsItsSelection_data();
    void unchangedDisplayKeepsItsSelection();

private:
    std::unique_ptr<ui::Form1> form_;
};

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

QTEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
