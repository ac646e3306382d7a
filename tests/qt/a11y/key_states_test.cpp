// The states a screen reader reads off a key: a key held down is pressed, and a
// view switch announces, for each key it moves into or out of view, that both its
// being off screen and its taking the focus changed. The announcements are caught
// where every one passes, in the accessibility layer's update handler, with the
// layer switched on as a screen reader's first question would, so no
// screen-reader bus is needed.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <memory>

#include "tests/qt/window_test_support.h"
#include "tests/window/expected.h"

namespace {

// The keys that only the scientific view shows, "Sin" to "CDec", as the window suite writes them.
QSet<QString> FunctionKeys() {
    QSet<QString> keys;
    for (const windowsuite::ExpectedKey& key : windowsuite::kKeys)
        if (key.function) keys.insert(QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size())));
    return keys;
}
const QSet<QString> kFunctionKeys = FunctionKeys();

struct StateChange {
    QString key;  // the control's name
    QAccessible::State changed;
};

// The handler is a plain function: what it catches goes here.
QList<StateChange> caught;

void CatchStateChanges(QAccessibleEvent* event) {
    if (event->type() != QAccessible::StateChanged) return;
    const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
    if (QObject* object = change->object()) caught.append({object->objectName(), change->changedStates()});
}

}  // namespace

class KeyStatesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = windowtest::StartForm1(); }
    void cleanup() { form_.reset(); }

    void heldKeyIsPressed();
    void viewSwitchAnnounced_data();
    void viewSwitchAnnounced();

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

void KeyStatesTest::viewSwitchAnnounced_data() {
    QTest::addColumn<QStringList>("items");  // chosen in order; only the last one's announcements count
    QTest::addColumn<bool>("switched");      // whether the last one changed the view
    QTest::newRow("to scientific") << QStringList{"Sci"} << true;
    QTest::newRow("back to standard") << QStringList{"Sci", "standard"} << true;
    QTest::newRow("standard again") << QStringList{"standard"} << false;
    QTest::newRow("scientific again") << QStringList{"Sci", "Sci"} << false;
}

void KeyStatesTest::viewSwitchAnnounced() {
    QFETCH(QStringList, items);
    QFETCH(bool, switched);
    const QStringList before = items.mid(0, items.size() - 1);
    for (const QString& item : before) windowtest::Choose(*form_, qPrintable(item));

    QPlatformAccessibility* layer = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(layer);
    layer->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(CatchStateChanges);
    caught.clear();
    windowtest::Choose(*form_, qPrintable(items.last()));
    QAccessible::installUpdateHandler(previous);
    layer->setActive(false);

    QStringList announced;
    for (const StateChange& change : std::as_const(caught)) {
        if (!change.key.startsWith(QLatin1StringView("Command"))) continue;
        announced.append(change.key);
        QVERIFY2(change.changed.offscreen, qPrintable(change.key));
        QVERIFY2(change.changed.focusable, qPrintable(change.key));
    }
    announced.sort();
    QStringList expected;
    if (switched) expected = QStringList(kFunctionKeys.begin(), kFunctionKeys.end());
    expected.sort();
    // Each function key once, no standard key; nothing where the view stays.
    QCOMPARE(announced, expected);
}

QTEST_MAIN(KeyStatesTest)
#include "key_states_test.moc"
