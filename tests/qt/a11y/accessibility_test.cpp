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
#include "tests/window/expected.h"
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
// in brackets, where the description does not say it already. The names are the
// window suite's, written by hand (tests/window/expected.h).
void AccessibilityTest::keyNamesSayWhatTheKeysDo_data() {
    QTest::addColumn<int>("row");  // the key's row of windowsuite::kKeys
    for (int row = 0; row < static_cast<int>(std::size(windowsuite::kKeys)); ++row)
        QTest::newRow(windowsuite::kKeys[row].name.data()) << row;
}

// In every language the switch runs through.
void AccessibilityTest::keyNamesSayWhatTheKeysDo() {
    QFETCH(int, row);
    const windowsuite::ExpectedKey& expected = windowsuite::kKeys[row];
    const QString caption = QString::fromUtf8(expected.caption.data(), static_cast<qsizetype>(expected.caption.size()));
    QPushButton* button = key(expected.name.data());
    QVERIFY(button);
    QAccessibleInterface* accessible = Accessible(button);
    QCOMPARE(accessible->role(), QAccessible::Button);
    for (std::size_t language = 0; language < windowsuite::kLanguages; ++language) {
        if (language > 0) windowtest::Choose(*form_, "Lang");
        QCOMPARE(accessible->text(QAccessible::Name), ui::ToQString(expected.names[language]));
        QCOMPARE(button->text(), caption);  // the name is for the screen reader; the key still shows its caption
    }
}

// The language switch gives keys Persian tool tips and takes them away again; the description follows.
void AccessibilityTest::toolTipIsTheDescription() {
    QPushButton* squareRoot = key("Command13");
    QCOMPARE(Accessible(squareRoot)->text(QAccessible::Description), QString());
    windowtest::Choose(*form_, "Lang");
    QCOMPARE(Accessible(squareRoot)->text(QAccessible::Description),
             ui::ToQString(windowsuite::KeyNamed("Command13").toolTips[1]));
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

    for (std::size_t step = 1; step <= windowsuite::kLanguages; ++step) {
        windowtest::Choose(*form_, "Lang");
        QCOMPARE(Accessible(display)->text(QAccessible::Name),
                 ui::ToQString(windowsuite::kDisplayNames[step % windowsuite::kLanguages]));
    }
    QStringList back;
    for (QPushButton* button : keys) back << Accessible(button)->text(QAccessible::Name);
    QCOMPARE(back, english);
}

void AccessibilityTest::displayIsReadOnlyTextWithTheDisplayedValue() {
    auto* display = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    QVERIFY(display);
    QAccessibleInterface* accessible = Accessible(display);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Name), ui::ToQString(windowsuite::kDisplayNames[0]));

    windowtest::ClickKeys(*form_, {"1", ".", "2"});
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("1.2"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1.2"));
}

void AccessibilityTest::divisionByZeroMessageIsAnAlert() {
    const SeenMessageBox seen = MessageBoxOpenedBy([this] { windowtest::ClickKeys(*form_, {"8", "/", "0", "*"}); });
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.text, ui::ToQString(windowsuite::kDivMessages[0]));
}

void AccessibilityTest::aboutMessageIsAnAlert() {
    const SeenMessageBox seen = MessageBoxOpenedBy([this] { windowtest::Choose(*form_, "Ab"); });
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.text, ui::ToQString(windowsuite::kAboutText));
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
