// Whole calculations clicked on the window's keys: the display after every key,
// the message boxes the keys open (answered here, their text, title and icon
// checked), keys that fail and beep, and the disabled "CE".

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/window_test_support.h"

using namespace windowtest;

namespace {

const QString kDivMessage = QStringLiteral("Error!Number/0 Invalid!");

}  // namespace

class Form1KeysTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, and cleanup() afterwards even when a
    // check failed, so no row sees the keys of another.
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void calculations_data();
    void calculations();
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

// One display is listed for each key; messages and beeps cover the whole row.
void Form1KeysTest::calculations_data() {
    QTest::addColumn<bool>("scientific");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("displays");  // after each key
    QTest::addColumn<QStringList>("messages");  // title|text|icon, in order
    QTest::addColumn<int>("beeps");             // one for each key whose step failed

    const QString mediaError = QStringLiteral("Media Error|") + kDivMessage + QStringLiteral("|warning");
    const QString error = QStringLiteral("Error|") + kDivMessage + QStringLiteral("|warning");
    // A caption with a space in it would be torn apart, so the row with Back Space lists its keys
    // itself.
    const auto split = [](const char* text) { return QString::fromLatin1(text).split(u' '); };
    // "" stands for an empty display.
    const auto displays = [](const char* text) {
        QStringList list = QString::fromLatin1(text).split(u' ');
        for (QString& d : list)
            if (d == QLatin1StringView("\"\"")) d.clear();
        return list;
    };

    QTest::newRow("2 + 3 =") << false << split("2 + 3 =") << displays("2 2 3 5") << QStringList() << 0;
    // The first digit after an operator starts a new number and later ones extend it: 12, then 3,
    // then 34.
    QTest::newRow("1 2 * 3 4") << false << split("1 2 * 3 4") << displays("1 12 12 3 34") << QStringList() << 0;
    QTest::newRow("1 . 2 .") << false << split("1 . 2 .") << displays("1 1. 1.2 1.2") << QStringList() << 0;
    // Operators work from left to right: * first settles 9 less 4 and shows 5, then = gives 5 * 3
    // = 15.
    QTest::newRow("9 _ 4 * 3 =") << false << split("9 _ 4 * 3 =") << displays("9 9 4 5 3 15") << QStringList() << 0;
    // A division by a plain 0 opens a box without a beep. The display then depends on the key that
    // settles it: * leaves 0, ^ shows 1 and = empties it.
    QTest::newRow("8 / 0 *") << false << split("8 / 0 *") << displays("8 8 0 0") << QStringList{mediaError} << 0;
    QTest::newRow("8 / 0 ^") << false << split("8 / 0 ^") << displays("8 8 0 1") << QStringList{error} << 0;
    QTest::newRow("7 / 0 =") << false << split("7 / 0 =") << displays("7 7 0 \"\"")
                             << QStringList{QStringLiteral("Error|Div to Zero|warning")} << 0;
    QTest::newRow("0 /") << false << split("0 /") << displays("0 0") << QStringList{error} << 0;
    // Back Space takes the 5 off -5. The lone minus that is left is no number to negate, so the
    // second +/- fails and gives the one beep.
    QTest::newRow("5 +/- Back Space +/-")
        << false << QStringList{"5", "+/-", "Back Space", "+/-"} << displays("5 -5 - -") << QStringList() << 1;
    // The first Hex turns 255 into FF; the second finds FF, which is no decimal number, and shows
    // 0.
    QTest::newRow("255 Hex Hex") << true << split("2 5 5 Hex Hex") << displays("2 25 255 FF 0") << QStringList() << 0;
    QTest::newRow("2 + 0 Cos =") << true << split("2 + 0 Cos =") << displays("2 2 0 1 3") << QStringList() << 0;
    // The second Oct reads the display as decimal again: 10 is 12 in octal, and 12 is 14.
    QTest::newRow("10 Oct Oct") << true << split("1 0 Oct Oct") << displays("1 10 12 14") << QStringList() << 0;
}

void Form1KeysTest::calculations() {
    QFETCH(bool, scientific);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, displays);
    QFETCH(QStringList, messages);
    QFETCH(int, beeps);
    // The loop indexes displays by key, so a row with too few would read past its end.
    QCOMPARE(keys.size(), displays.size());

    if (scientific) Choose(*form_, "Sci");
    // Has to exist before the first key: a message box runs its own event loop until something
    // closes it.
    MessageBoxAnswerer answerer(*form_);
    QSignalSpy beeped(form_.get(), &ui::Form1::beeped);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        ClickKeys(*form_, {keys[i]});
        QCOMPARE(DisplayText(*form_), displays[i]);
        QCOMPARE(QString::fromStdU16String(form_->state().Display), displays[i]);
    }
    QCOMPARE(answerer.summaries(), messages);
    QCOMPARE(beeped.count(), beeps);  // a division-by-zero message is no failure
    QCOMPARE(answerer.unexpected(), QStringList());
}

void Form1KeysTest::failingKeyKeepsTheState_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("failingKey");

    QTest::newRow("+/- on a lone minus") << QStringList{"5", "+/-", "Back Space"} << QStringLiteral("+/-");
    // A divisor typed as 0.0 fails with a beep, while the plain 0 in calculations_data opens a
    // box.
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
    // None of the preparing keys may fail, or the count of 1 below would not belong to the failing
    // key.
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
    // Cel has dropped what stood there: in the lone-minus row the 4 would otherwise follow the
    // minus.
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
    // QLineEdit::setText clears the selection even when the text is the same, so a key that simply
    // wrote the display again would fail here.
    QCOMPARE(t1->selectedText(), display);
}

// As Space does, and as a focused push button does on Windows.
void Form1KeysTest::enterPressesTheFocusedKey() {
    QPushButton* two = KeyWithCaption(*form_, QStringLiteral("2"));
    two->setFocus();
    QTest::keyClick(two, Qt::Key_Return);
    QCOMPARE(DisplayText(*form_), QStringLiteral("2"));
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; each has to press the
    // button exactly once.
    QTest::keyClick(two, Qt::Key_Enter);
    QCOMPARE(DisplayText(*form_), QStringLiteral("22"));
    QTest::keyClick(two, Qt::Key_Space);
    QCOMPARE(DisplayText(*form_), QStringLiteral("222"));
    QVERIFY(two->hasFocus());
}

void Form1KeysTest::messageBoxesAreModalToTheWindow() {
    MessageBoxAnswerer answerer(*form_);
    ClickKeys(*form_, {"7", "/", "0", "="});
    // Checked before front(), which needs a list that is not empty.
    QCOMPARE(answerer.shown().size(), 1);
    const ShownMessage& box = answerer.shown().front();
    QVERIFY(box.modalToForm);
    QCOMPARE(box.buttons, QMessageBox::Ok);
}

void Form1KeysTest::ceDoesNothing() {
    // With 12 + 3 under way there is an entry and a pending sum that a working CE could change.
    ClickKeys(*form_, {"1", "2", "+", "3"});
    const QString stateBefore = StateText(form_->state());
    auto* ce = form_->findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(!ce->isEnabled());
    QTest::mouseClick(ce, Qt::LeftButton);
    // click() presses the button from code, without a mouse event; a disabled button ignores that
    // too.
    ce->click();
    QCOMPARE(StateText(form_->state()), stateBefore);
    QCOMPARE(DisplayText(*form_), QStringLiteral("3"));
}

// The .moc file included below holds the meta-object code through which Qt Test finds the slots of
// a class defined in a source file.
QTEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
