// What only the Qt window's menus have to show beyond the window suite
// (tests/window/): the display's palette is set only for a new colour, one colour
// dialog serves every opening, and Exit and the close button end Qt's event loop,
// as main() runs it.

#include <QAction>
#include <QColorDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

namespace {

// The program's event loop, as main() runs it; a hang becomes exit code 1.
int RunUntilTheProgramEnds() {
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(10'000);
    return QCoreApplication::exec();
}

// Counts the events of one type that reach a widget, while it lives.
class EventCounter final : public QObject {
public:
    EventCounter(QObject& watched, QEvent::Type type, int& count) : type_(type), count_(count) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

}  // namespace

class Form1MenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void paletteSetOnlyForANewColour();
    void oneColourDialogForEveryOpening();
    void exitEndsAtOnce();
    void closeButtonEndsAtOnce();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }

    std::unique_ptr<ui::Form1> form_;
};

void Form1MenusTest::paletteSetOnlyForANewColour() {
    int paletteChanges = 0;
    EventCounter counter(*t1(), QEvent::PaletteChange, paletteChanges);
    ClickKeys(*form_, {"1", "2", "+", "3"});
    QCOMPARE(paletteChanges, 0);
    {
        ColorDialogAnswerer answerer{QColor(Qt::red)};
        Choose(*form_, "Color");
    }
    ClickKeys(*form_, {"4", "5", "=", "Back Space"});
    QCOMPARE(paletteChanges, 1);
    QCOMPARE(t1()->palette().color(QPalette::Text), QColor(Qt::red));
}

// The window keeps its dialog from the first opening on, closed between openings,
// each of which starts on the colour last confirmed.
void Form1MenusTest::oneColourDialogForEveryOpening() {
    QList<QPointer<QColorDialog>> opened;
    QList<QColor> startedOn;
    const QColor choices[] = {QColor(Qt::red), QColor(), QColor(Qt::blue)};  // invalid: cancelled
    for (const QColor& choice : choices) {
        ModalAnswerer answerer([&](QWidget& dialog) {
            auto* chooser = qobject_cast<QColorDialog*>(&dialog);
            QVERIFY(chooser);
            opened.append(chooser);
            startedOn.append(chooser->currentColor());
            if (choice.isValid()) {
                chooser->setCurrentColor(choice);
                chooser->accept();
            } else {
                chooser->reject();
            }
        });
        Choose(*form_, "Color");
        QVERIFY(!opened.isEmpty() && opened.constLast() && !opened.constLast()->isVisible());
    }
    QCOMPARE(opened.size(), 3);
    for (const QPointer<QColorDialog>& dialog : opened) QCOMPARE(dialog.data(), opened.constFirst().data());
    QCOMPARE(opened.constFirst()->parentWidget(), form_.get());
    QCOMPARE(startedOn.mid(1), QList<QColor>({QColor(Qt::red), QColor(Qt::red)}));
}

void Form1MenusTest::exitEndsAtOnce() {
    ClickKeys(*form_, {"1", "+", "2"});
    QTest::keyClick(t1(), Qt::Key_A);  // the banner runs
    QTimer::singleShot(0, MenuItem(*form_, "ExitItem"), &QAction::trigger);
    QCOMPARE(RunUntilTheProgramEnds(), 0);
    QVERIFY(!form_->isVisible());
}

void Form1MenusTest::closeButtonEndsAtOnce() {
    ClickKeys(*form_, {"1", "+", "2"});
    QTimer::singleShot(0, form_.get(), [this] { QVERIFY(form_->close()); });  // no question comes first
    QCOMPARE(RunUntilTheProgramEnds(), 0);
    QVERIFY(!form_->isVisible());
}

QTEST_MAIN(Form1MenusTest)
#include "form1_menus_test.moc"
