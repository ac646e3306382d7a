// What a screen reader learns from the window through Qt's accessibility interfaces: a name for every key
// that says what it does and holds what it shows, the key's tool tip as its description, the display as read-only text,
// and message boxes as alerts that carry their text.

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "tests/qt/window_test_support.h"
#include "ui/brand.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_text.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

struct SeenMessageBox {
    QAccessible::Role role = QAccessible::NoRole;
    QString text;
};

// Runs `open`, which shows a modal message box, and reads the box's accessible role and text from inside its
// own event loop before closing it.
SeenMessageBox MessageBoxOpenedBy(const std::function<void()>& open) {
    SeenMessageBox seen;
    windowtest::ModalAnswerer answerer([&seen](QWidget& dialog) {
        seen.role = Accessible(&dialog)->role();
        seen.text = Accessible(&dialog)->text(QAccessible::Value);
        dialog.close();
    });
    open();
    return seen;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = windowtest::StartForm1(); }
    void cleanup() { form_.reset(); }

    void keyNamesSayWhatTheKeysDo_data();
    void keyNamesSayWhatTheKeysDo();
    void toolTipIsTheDescription();
    void namesFollowTheLanguage();
    void displayIsReadOnlyTextWithTheDisplayedValue();
    void divisionByZeroMessageIsAnAlert();
    void aboutMessageIsAnAlert();
    void actionsReturnBeforeTheBoxIsAnswered_data();
    void actionsReturnBeforeTheBoxIsAnswered();

private:
    QPushButton* key(const char* name) const { return form_->findChild<QPushButton*>(QLatin1String(name)); }

    std::unique_ptr<ui::Form1> form_;
};

// A key's name says what it does and, so that a speech-control user who says the
// caption reaches the key, a caption in letters too: in front, with the description
// in brackets, where the description does not say it already.
void AccessibilityTest::keyNamesSayWhatTheKeysDo_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("persian");
    const struct {
        const char* control;
        const char* caption;
        const char* english;
        const char* persian;
    } keys[] = {
        {"Command1", "Back Space", "Back Space", "Back Space (بازگشت)"},
        {"Command2", "CE", "CE (Clear entry)", "CE (پاک کردن ورودي)"},
        {"Command3", "Cel", "Cel (Clear)", "Cel (پاک کردن)"},
        {"Command4", "7", "7", "7"},
        {"Command5", "8", "8", "8"},
        {"Command6", "9", "9", "9"},
        {"Command7", "/", "Divide", "تقسيم"},
        {"Command8", "^", "Power", "توان"},
        {"Command9", "4", "4", "4"},
        {"Command10", "5", "5", "5"},
        {"Command11", "6", "6", "6"},
        {"Command12", "*", "Multiply", "ضرب"},
        {"Command13", "Sqr", "Sqr (Square root)", "Sqr (جذر)"},
        {"Command14", "1", "1", "1"},
        {"Command15", "2", "2", "2"},
        {"Command16", "3", "3", "3"},
        {"Command17", "_", "Subtract", "تفريق"},
        {"Command23", "+", "Add", "جمع"},
        {"Command19", "0", "0", "0"},
        {"Command20", "+/-", "Change sign", "مثبت/منفي"},
        {"Command21", ".", "Decimal point", "مميز"},
        {"Command22", "=", "Equals", "حاصل"},
        {"Command18", "Sin", "Sin (Sine)", "Sin (سينوس)"},
        {"Command24", "Cos", "Cos (Cosine)", "Cos (کسينوس)"},
        {"Command31", "Tan", "Tan (Tangent)", "Tan (تانژانت)"},
        {"Command25", "Arc", "Arc tangent", "Arc (آرکتانژانت)"},
        {"Command26", "Log", "Log (Natural logarithm)", "Log (لگاريتم)"},
        {"Command32", "Abs", "Abs (Absolute value)", "Abs (قدر مطلق)"},
        {"Command27", "Int", "Int (Integer part)", "Int (جزءصحيح)"},
        {"Command28", "Rond", "Rond (Round)", "Rond (گرد شده)"},
        {"Command33", "Exp", "Exp (Exponential)", "Exp (عدد نپرن)"},
        {"Command29", "Hex", "Hex (Hexadecimal)", "Hex (مبناي 16)"},
        {"Command30", "Oct", "Oct (Octal)", "Oct (مبناي 8)"},
        {"Command34", "CDec", "CDec (Decimal)", "CDec (مبناي 10)"},
    };
    for (const auto& k : keys)
        QTest::newRow(k.control) << QString(k.caption) << QString(k.english) << QString(k.persian);
}

void AccessibilityTest::keyNamesSayWhatTheKeysDo() {
    QFETCH(QString, caption);
    QFETCH(QString, english);
    QFETCH(QString, persian);
    QPushButton* button = key(QTest::currentDataTag());
    QVERIFY(button);
    QAccessibleInterface* accessible = Accessible(button);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), english);
    QCOMPARE(button->text(), caption);  // the name is for the screen reader; the key still shows its caption
    windowtest::Choose(*form_, "Lang");
    QCOMPARE(accessible->text(QAccessible::Name), persian);
    QCOMPARE(button->text(), caption);
}

// The language switch gives keys Persian tool tips and takes them away again; the description follows.
void AccessibilityTest::toolTipIsTheDescription() {
    QPushButton* squareRoot = key("Command13");
    QCOMPARE(Accessible(squareRoot)->text(QAccessible::Description), QString());
    windowtest::Choose(*form_, "Lang");
    QCOMPARE(Accessible(squareRoot)->text(QAccessible::Description), QStringLiteral("جذر"));
    for (QPushButton* button : form_->findChildren<QPushButton*>())
        QCOMPARE(Accessible(button)->text(QAccessible::Description), button->toolTip());
    windowtest::Choose(*form_, "Lang");
    QCOMPARE(Accessible(squareRoot)->text(QAccessible::Description), QString());
}

// The display has a Persian name of its own; the switch back brings every English name back.
void AccessibilityTest::namesFollowTheLanguage() {
    const QList<QPushButton*> keys = form_->findChildren<QPushButton*>();
    QStringList english;
    for (QPushButton* button : keys) english << Accessible(button)->text(QAccessible::Name);
    auto* const display = form_->findChild<QLineEdit*>(QStringLiteral("T1"));

    windowtest::Choose(*form_, "Lang");
    QCOMPARE(Accessible(display)->text(QAccessible::Name),
             QString::fromUtf16(u"\u0646\u0645\u0627\u064A\u0634\u06AF\u0631"));

    windowtest::Choose(*form_, "Lang");
    QStringList back;
    for (QPushButton* button : keys) back << Accessible(button)->text(QAccessible::Name);
    QCOMPARE(back, english);
    QCOMPARE(Accessible(display)->text(QAccessible::Name), QStringLiteral("Display"));
}

void AccessibilityTest::displayIsReadOnlyTextWithTheDisplayedValue() {
    auto* display = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    QVERIFY(display);
    QAccessibleInterface* accessible = Accessible(display);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Display"));

    windowtest::ClickKeys(*form_, {"1", ".", "2"});
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("1.2"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1.2"));
}

void AccessibilityTest::divisionByZeroMessageIsAnAlert() {
    const SeenMessageBox seen = MessageBoxOpenedBy([this] { windowtest::ClickKeys(*form_, {"8", "/", "0", "*"}); });
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.text, QStringLiteral("Error!Number/0 Invalid!"));
}

void AccessibilityTest::aboutMessageIsAnAlert() {
    const SeenMessageBox seen = MessageBoxOpenedBy([this] { windowtest::Choose(*form_, "Ab"); });
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.text, ui::ToQString(ui::kAboutText));
}

void AccessibilityTest::actionsReturnBeforeTheBoxIsAnswered_data() {
    QTest::addColumn<QString>("menu");  // "" for a key
    QTest::addColumn<QString>("control");
    QTest::newRow("About") << QStringLiteral("Help") << QStringLiteral("Ab");
    QTest::newRow("Color") << QStringLiteral("View") << QStringLiteral("Color");
    QTest::newRow("/ with 0 in the display") << QString() << QStringLiteral("Command7");
}

// A screen reader presses a key or chooses a menu item through its action: the
// call returns at once, and the box then opens as it does from a click, instead of
// holding the screen reader until the user closes it.
void AccessibilityTest::actionsReturnBeforeTheBoxIsAnswered() {
    QFETCH(QString, menu);
    QFETCH(QString, control);
    windowtest::ClickKeys(*form_, {"0"});
    QAccessibleInterface* target = nullptr;
    if (menu.isEmpty()) {
        target = Accessible(form_->findChild<QPushButton*>(control));
    } else {
        QAccessibleInterface* list = Accessible(form_->findChild<QMenu*>(menu));
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->object()->objectName() == control) target = list->child(i);
    }
    QVERIFY(target && target->actionInterface());

    int opened = 0;
    windowtest::ModalAnswerer answerer([&opened](QWidget& dialog) {
        ++opened;
        dialog.close();
    });
    target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened, 0);
    QTRY_COMPARE(opened, 1);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
