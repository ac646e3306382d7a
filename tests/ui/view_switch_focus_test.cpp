// Where the keyboard focus is after a view switch: a key still in view keeps it;
// a function key that the standard view puts out of reach hands it to the display.

#include <QApplication>
#include <QTest>

#include "tests/ui/window_test_support.h"

using namespace windowtest;

// Every row of the data table runs on a form of its own: init starts one before the row and
// cleanup destroys it after, so no view or focus carries over. The test function puts the form in
// the starting view, focuses a control, chooses a menu item and asks the application which widget
// has the focus then. Controls are found and compared by object name.
class ViewSwitchFocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void focusAfterTheSwitch_data();
    void focusAfterTheSwitch();

private:
    std::unique_ptr<ui::Form1> form_;
};

// Qt calls this once, before the first init, so form_ is still empty here and the rows can hold
// only names and flags, not widgets.
void ViewSwitchFocusTest::focusAfterTheSwitch_data() {
    QTest::addColumn<bool>("fromScientific");
    QTest::addColumn<QString>("focused");  // a control's name
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("\"5\", to scientific") << false << "Command10"
                                          << "Sci"
                                          << "Command10";
    // Choosing the view that is already shown must leave the focus alone too.
    QTest::newRow("\"5\", standard again") << false << "Command10"
                                           << "standard"
                                           << "Command10";
    QTest::newRow("\"5\", scientific to standard") << true << "Command10"
                                                   << "standard"
                                                   << "Command10";
    QTest::newRow("display, to scientific") << false << "T1"
                                            << "Sci"
                                            << "T1";
    // Only a row that starts in the scientific view and ends in the standard one can lose its key;
    // the expected focus is then T1.
    QTest::newRow("\"Sin\", to standard") << true << "Command18"
                                          << "standard"
                                          << "T1";
    QTest::newRow("\"CDec\", to standard") << true << "Command34"
                                           << "standard"
                                           << "T1";
    QTest::newRow("\"Sin\", scientific again") << true << "Command18"
                                               << "Sci"
                                               << "Command18";
}

void ViewSwitchFocusTest::focusAfterTheSwitch() {
    QFETCH(bool, fromScientific);
    QFETCH(QString, focused);
    QFETCH(QString, item);
    QFETCH(QString, focusAfter);
    // The view comes before the focus, because a function key is out of reach in the standard
    // view.
    if (fromScientific) Choose(*form_, "Sci");
    form_->findChild<QWidget*>(focused)->setFocus();
    // Confirms the starting point: without it, a row that expects T1 could pass although the key
    // never had the focus.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    Choose(*form_, qPrintable(item));
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
}

QTEST_MAIN(ViewSwitchFocusTest)
#include "view_switch_focus_test.moc"
