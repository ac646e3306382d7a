// What a screen reader learns from the window through Qt's accessibility interfaces: a name for every key
// that says what it does, the key's tool tip as its description, the display as read-only text, and
// message boxes as alerts that carry their text.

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

void AccessibilityTest::keyNamesSayWhatTheKeysDo_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    const struct {
        const char* control;
        const char* caption;
        const char* name;
    } keys[] = {
        {"Command1", "Back Space", "Back Space"},
        {"Command2", "CE", "Clear entry"},
        {"Command3", "Cel", "Clear"},
        {"Command4", "7", "7"},
        {"Command5", "8", "8"},
        {"Command6", "9", "9"},
        {"Command7", "/", "Divide"},
        {"Command8", "^", "Power"},
        {"Command9", "4", "4"},
        {"Command10", "5", "5"},
        {"Command11", "6", "6"},
        {"Command12", "*", "Multiply"},
        {"Command13", "Sqr", "Square root"},
        {"Command14", "1", "1"},
        {"Command15", "2", "2"},
        {"Command16", "3", "3"},
        {"Command17", "_", "Subtract"},
        {"Command23", "+", "Add"},
        {"Command19", "0", "0"},
        {"Command20", "+/-", "Change sign"},
        {"Command21", ".", "Decimal point"},
        {"Command22", "=", "Equals"},
        {"Command18", "Sin", "Sine"},
        {"Command24", "Cos", "Cosine"},
        {"Command31", "Tan", "Tangent"},
        {"Command25", "Arc", "Arc tangent"},
        {"Command26", "Log", "Natural logarithm"},
        {"Command32", "Abs", "Absolute value"},
        {"Command27", "Int", "Integer part"},
        {"Command28", "Rond", "Round"},
        {"Command33", "Exp", "Exponential"},
        {"Command29", "Hex", "Hexadecimal"},
        {"Command30", "Oct", "Octal"},
        {"Command34", "CDec", "Decimal"},
    };
    for (const auto& k : keys) QTest::newRow(k.control) << QString(k.caption) << QString(k.name);
}

void AccessibilityTest::keyNamesSayWhatTheKeysDo() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QPushButton* button = key(QTest::currentDataTag());
    QVERIFY(button);
    QAccessibleInterface* accessible = Accessible(button);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(button->text(), caption);  // the name is for the screen reader; the key still shows its caption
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

// In Persian a key with a Persian tool tip is named by it, "CE" and the display by
// Persian names of their own, and a digit by itself; the switch back brings the
// English names back.
void AccessibilityTest::namesFollowTheLanguage() {
    const QList<QPushButton*> keys = form_->findChildren<QPushButton*>();
    QStringList english;
    for (QPushButton* button : keys) english << Accessible(button)->text(QAccessible::Name);
    auto* const display = form_->findChild<QLineEdit*>(QStringLiteral("T1"));

    windowtest::Choose(*form_, "Lang");
    QCOMPARE(Accessible(key("Command13"))->text(QAccessible::Name), QStringLiteral("جذر"));
    for (QPushButton* button : keys)
        if (!button->toolTip().isEmpty()) QCOMPARE(Accessible(button)->text(QAccessible::Name), button->toolTip());
    QCOMPARE(Accessible(key("Command4"))->text(QAccessible::Name), QStringLiteral("7"));
    QCOMPARE(Accessible(key("Command2"))->text(QAccessible::Name),
             QString::fromUtf16(u"\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646 \u0648\u0631\u0648\u062F\u064A"));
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
