// The View, File and Help menus: the two views, the display colour, About, Exit,
// the disabled "Font", and every shortcut while the display has the focus.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/qt/window_test_support.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

// Whether a click at the key's centre would land on the key.
bool Reachable(ui::Form1& form, QPushButton& key) {
    return form.childAt(key.mapTo(&form, key.rect().center())) == &key;
}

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

QColor DisplayColour(ui::Form1& form) {
    return form.findChild<QLineEdit*>(QStringLiteral("T1"))->palette().color(QPalette::Text);
}

}  // namespace

class Form1MenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void scientificThenStandard();
    void standardRightAfterStartIsOnePixelWider();
    void viewsLeaveTheCalculation();
    void colourTakenAtTheNextChangeOfTheText();
    void cancelKeepsTheColour();
    void paletteSetOnlyForANewColour();
    void about();
    void fontDoesNothing();
    void shortcutsWithTheDisplayFocused();
    void exitEndsAtOnce();
    void closeButtonEndsAtOnce();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }
    void verifyView(bool scientific, int windowWidth, int displayWidth);

    std::unique_ptr<ui::Form1> form_;
};

void Form1MenusTest::verifyView(bool scientific, int windowWidth, int displayWidth) {
    QCOMPARE(form_->width(), windowWidth);
    QCOMPARE(form_->centralWidget()->height(), 206);
    QCOMPARE(t1()->geometry(), QRect(8, 8, displayWidth, 25));
    QCOMPARE(MenuItem(*form_, "Sci")->isChecked(), scientific);
    QCOMPARE(MenuItem(*form_, "standard")->isChecked(), !scientific);
    // The scientific keys are the function keys.
    for (const calc::KeyInfo& function : calc::kKeysOf<calc::KeyKind::Function>) {
        const QString caption = ui::ToQString(function.caption);
        QPushButton* key = KeyWithCaption(*form_, caption);
        QVERIFY2(Reachable(*form_, *key) == scientific, qPrintable(caption));
        QVERIFY(key->isEnabled());
    }
    // The standard block is always there, up to its "+" key at the right.
    QVERIFY(Reachable(*form_, *KeyWithCaption(*form_, QStringLiteral("+"))));
}

void Form1MenusTest::scientificThenStandard() {
    Choose(*form_, "Sci");
    verifyView(true, 393, 377);
    Choose(*form_, "standard");
    verifyView(false, 218, 201);
    Choose(*form_, "Sci");
    verifyView(true, 393, 377);
    Choose(*form_, "Sci");  // again: same view, still checked
    verifyView(true, 393, 377);
}

void Form1MenusTest::standardRightAfterStartIsOnePixelWider() {
    verifyView(false, 217, 201);
    Choose(*form_, "standard");
    verifyView(false, 218, 201);
}

void Form1MenusTest::viewsLeaveTheCalculation() {
    ClickKeys(*form_, {"1", "2", "+", "3"});
    const QString during = StateText(form_->state());
    Choose(*form_, "Sci");
    QCOMPARE(StateText(form_->state()), during);
    Choose(*form_, "standard");
    QCOMPARE(StateText(form_->state()), during);
    QCOMPARE(DisplayText(*form_), QStringLiteral("3"));
    ClickKeys(*form_, {"="});
    QCOMPARE(DisplayText(*form_), QStringLiteral("15"));
}

void Form1MenusTest::colourTakenAtTheNextChangeOfTheText() {
    const QColor themeText = form_->palette().color(QPalette::Text);
    ClickKeys(*form_, {"1"});
    QCOMPARE(DisplayColour(*form_), themeText);  // no colour chosen yet
    {
        ColorDialogAnswerer answerer(*form_, QColor(Qt::red));
        Choose(*form_, "Color");
        QCOMPARE(answerer.opened(), 1);
        QVERIFY(answerer.allModalToForm());
    }
    QCOMPARE(DisplayColour(*form_), themeText);  // the "1" already shown keeps its colour
    ClickKeys(*form_, {"2"});
    QCOMPARE(DisplayColour(*form_), QColor(Qt::red));

    {
        ColorDialogAnswerer answerer(*form_, QColor(Qt::blue));
        Choose(*form_, "Color");
    }
    QCOMPARE(DisplayColour(*form_), QColor(Qt::red));
    ClickKeys(*form_, {"Back Space"});
    QCOMPARE(DisplayColour(*form_), QColor(Qt::blue));
    QCOMPARE(DisplayText(*form_), QStringLiteral("1"));
}

void Form1MenusTest::cancelKeepsTheColour() {
    {
        ColorDialogAnswerer answerer(*form_, QColor(Qt::darkGreen));
        Choose(*form_, "Color");
    }
    ClickKeys(*form_, {"5"});
    {
        ColorDialogAnswerer answerer(*form_, std::nullopt);
        Choose(*form_, "Color");
        QCOMPARE(answerer.opened(), 1);
    }
    ClickKeys(*form_, {"6"});
    QCOMPARE(DisplayColour(*form_), QColor(Qt::darkGreen));
    QCOMPARE(DisplayText(*form_), QStringLiteral("56"));
}

// Setting a palette repaints the whole display: the keys set one only when the
// colour they apply differs from the one shown.
void Form1MenusTest::paletteSetOnlyForANewColour() {
    int paletteChanges = 0;
    EventCounter counter(*t1(), QEvent::PaletteChange, paletteChanges);
    ClickKeys(*form_, {"1", "2", "+", "3"});
    QCOMPARE(paletteChanges, 0);
    {
        ColorDialogAnswerer answerer(*form_, QColor(Qt::red));
        Choose(*form_, "Color");
    }
    ClickKeys(*form_, {"4", "5", "=", "Back Space"});
    QCOMPARE(paletteChanges, 1);
    QCOMPARE(DisplayColour(*form_), QColor(Qt::red));
}

void Form1MenusTest::about() {
    ClickKeys(*form_, {"4", "*"});
    const QString before = StateText(form_->state());
    MessageBoxAnswerer answerer(*form_);
    Choose(*form_, "Ab");
    QCOMPARE(answerer.shown().size(), 1);
    const ShownMessage& box = answerer.shown().front();
    QCOMPARE(box.title, QStringLiteral("About"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    QVERIFY(box.modalToForm);
    // The maker's name, the slogan and the web address, joined by " _".
    const QStringList parts = box.text.split(QStringLiteral(" _"));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0], QStringLiteral("\u0642\u0631\u0648\u0646\u062F\u0644"));
    QCOMPARE(parts[2], QStringLiteral("https://www.example.org"));
    QCOMPARE(StateText(form_->state()), before);
}

void Form1MenusTest::fontDoesNothing() {
    QAction* font = MenuItem(*form_, "Fontitem");
    QVERIFY(!font->isEnabled());
    const QString before = StateText(form_->state());
    QSignalSpy triggered(font, &QAction::triggered);
    font->trigger();
    QTest::keyClick(t1(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(StateText(form_->state()), before);
    QCOMPARE(form_->width(), 217);
}

void Form1MenusTest::shortcutsWithTheDisplayFocused() {
    ClickKeys(*form_, {"1", "2"});
    t1()->setFocus();
    const auto press = [this](Qt::Key key) {
        // When a dialog closes, a window manager activates the window again; the
        // offscreen platform leaves that to the test.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), t1());
        QTest::keyClick(t1(), key, Qt::ControlModifier);
        RunPendingCommands();
    };

    press(Qt::Key_P);
    QCOMPARE(form_->width(), 393);
    press(Qt::Key_S);
    QCOMPARE(form_->width(), 218);
    press(Qt::Key_L);
    QCOMPARE(MenuItem(*form_, "Lang")->text(), QStringLiteral("\u0641\u0627\u0631\u0633\u064A"));
    press(Qt::Key_L);
    QCOMPARE(MenuItem(*form_, "Lang")->text(), QStringLiteral("English"));
    {
        ColorDialogAnswerer answerer(*form_, std::nullopt);
        press(Qt::Key_C);  // a line edit's own copy
        QCOMPARE(answerer.opened(), 1);
        QCOMPARE(answerer.unexpected(), QStringList());
    }
    {
        MessageBoxAnswerer answerer(*form_);
        press(Qt::Key_A);  // a line edit's own select-all
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().front().title, QStringLiteral("About"));
    }
    QCOMPARE(t1()->selectedText(), QString());
    QCOMPARE(DisplayText(*form_), QStringLiteral("12"));
    press(Qt::Key_X);  // a line edit's own cut: here, Exit
    QVERIFY(!form_->isVisible());
    QCOMPARE(QString::fromStdU16String(form_->state().Display), QStringLiteral("12"));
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
