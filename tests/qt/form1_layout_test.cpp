// The window as the user first sees it: every control and menu entry with its
// figures (written here in pixels, from the drawn layout, independently of the
// window's own tables), the focus order, the look of the display and the state
// right after start-up.

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "support/recording_messages.h"
#include "tests/qt/window_test_support.h"
#include "ui/controls.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

struct ExpectedKey {
    const char* name;
    const char* caption;
    QRect geometry;
    int focusOrder;
};

const ExpectedKey kExpectedKeys[] = {
    {"Command1", "Back Space", {8, 40, 73, 25}, 1}, {"Command2", "CE", {80, 40, 65, 25}, 2},
    {"Command3", "Cel", {144, 40, 65, 25}, 3},      {"Command4", "7", {8, 64, 41, 33}, 4},
    {"Command5", "8", {48, 64, 41, 33}, 5},         {"Command6", "9", {88, 64, 41, 33}, 6},
    {"Command7", "/", {128, 64, 41, 33}, 7},        {"Command8", "^", {168, 64, 41, 33}, 8},
    {"Command9", "4", {8, 96, 41, 33}, 9},          {"Command10", "5", {48, 96, 41, 33}, 10},
    {"Command11", "6", {88, 96, 41, 33}, 11},       {"Command12", "*", {128, 96, 41, 33}, 12},
    {"Command13", "Sqr", {168, 96, 41, 33}, 13},    {"Command14", "1", {8, 128, 41, 33}, 14},
    {"Command15", "2", {48, 128, 41, 33}, 15},      {"Command16", "3", {88, 128, 41, 33}, 16},
    {"Command17", "_", {128, 128, 41, 33}, 17},     {"Command23", "+", {168, 128, 41, 65}, 22},
    {"Command19", "0", {8, 160, 41, 33}, 18},       {"Command20", "+/-", {48, 160, 41, 33}, 19},
    {"Command21", ".", {88, 160, 41, 33}, 20},      {"Command22", "=", {128, 160, 41, 33}, 21},
    {"Command18", "Sin", {232, 56, 49, 33}, 23},    {"Command24", "Cos", {280, 56, 49, 33}, 24},
    {"Command31", "Tan", {328, 56, 49, 33}, 31},    {"Command25", "Arc", {232, 88, 49, 33}, 25},
    {"Command26", "Log", {280, 88, 49, 33}, 26},    {"Command32", "Abs", {328, 88, 49, 33}, 32},
    {"Command27", "Int", {232, 120, 49, 33}, 27},   {"Command28", "Rond", {280, 120, 49, 33}, 28},
    {"Command33", "Exp", {328, 120, 49, 33}, 33},   {"Command29", "Hex", {232, 152, 49, 33}, 29},
    {"Command30", "Oct", {280, 152, 49, 33}, 30},   {"Command34", "CDec", {328, 152, 49, 33}, 34},
};

struct ExpectedMenuEntry {
    const char* menu;  // the menu it belongs to; "" for the menus themselves
    const char* name;
    const char* caption;
    const char* shortcut;
    bool separator;
    bool checked;
    bool enabled;
};

// In menu bar order, as start-up leaves them.
const ExpectedMenuEntry kExpectedMenu[] = {
    {"", "File", "File", "", false, false, true},
    {"File", "ExitItem", "Exit", "Ctrl+X", false, false, true},
    {"", "View", "View", "", false, false, true},
    {"View", "standard", "Standard", "Ctrl+S", false, true, true},
    {"View", "Sci", "Scientific", "Ctrl+P", false, false, true},
    {"View", "line", "", "", true, false, true},
    {"View", "Color", "Color", "Ctrl+C", false, false, true},
    {"View", "Fontitem", "Font", "Ctrl+F", false, false, false},
    {"View", "lin", "", "", true, false, true},
    {"View", "Lang", "English", "Ctrl+L", false, false, true},
    {"", "Help", "Help", "", false, false, true},
    {"Help", "Ab", "About", "Ctrl+A", false, false, true},
};

// The menu bar flattened in order: each menu, then its entries.
QList<QAction*> MenuBarInOrder(ui::Form1& form) {
    QList<QAction*> entries;
    for (QAction* menuAction : form.menuBar()->actions()) {
        entries.append(menuAction);
        entries.append(menuAction->menu()->actions());
    }
    return entries;
}

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void keys_data();
    void keys();
    void keysRunTheKeyOfTheirCaption();
    void displayAndFrames();
    void focusRunsInTheTableOrder_data();
    void focusRunsInTheTableOrder();
    void menuEntries_data();
    void menuEntries();
    void window();
    void stateAfterStartUp();
    void display();
    void displayShowsItsCaretWhileFocused();

private:
    std::unique_ptr<ui::Form1> form_;
};

void Form1LayoutTest::keys_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    for (const ExpectedKey& key : kExpectedKeys)
        QTest::newRow(key.name) << QString::fromLatin1(key.caption) << key.geometry;
}

void Form1LayoutTest::keys() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto* key = form_->findChild<QPushButton*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(key);
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->geometry(), geometry);
    QCOMPARE(key->parentWidget(), form_->centralWidget());
    QCOMPARE(key->isEnabled(), caption != QLatin1StringView("CE"));
    QCOMPARE(key->toolTip(), QString());
    QVERIFY(key->isVisible());  // the scientific keys too: only the window's width hides them
    QCOMPARE(key->font().pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(key->font()).family(), QStringLiteral("DejaVu Sans"));
}

// Each key, clicked after "1 2 + 3 4", does what the engine's key of its caption does.
void Form1LayoutTest::keysRunTheKeyOfTheirCaption() {
    Choose(*form_, "Sci");
    MessageBoxAnswerer answerer(*form_);
    calc::NoMessages noMessages;
    for (const calc::KeyInfo& info : calc::kKeys) {
        ClickKeys(*form_, {"Cel", "1", "2", "+", "3", "4"});
        calc::CalcState expected = form_->state();
        calc::press(expected, info.key, noMessages);
        const QString caption = ui::ToQString(info.caption);
        ClickKeys(*form_, {caption});
        QVERIFY2(StateText(form_->state()) == StateText(expected), qPrintable(caption));
    }
    QCOMPARE(answerer.unexpected(), QStringList());
}

void Form1LayoutTest::displayAndFrames() {
    auto* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    QVERIFY(t1);
    QCOMPARE(t1->geometry(), QRect(8, 8, 201, 25));

    const struct {
        const char* name;
        QRect geometry;
    } frames[] = {{"Shape1", {0, 0, 393, 201}}, {"Shape2", {224, 48, 161, 145}}};
    for (const auto& expected : frames) {
        auto* frame = form_->findChild<QFrame*>(QLatin1StringView(expected.name));
        QVERIFY2(frame, expected.name);
        QCOMPARE(frame->geometry(), expected.geometry);
        QCOMPARE(frame->frameStyle(), QFrame::Box | QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 1);
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Beneath every key and the display.
        const QObjectList& siblings = form_->centralWidget()->children();
        QVERIFY(siblings.indexOf(frame) < siblings.indexOf(t1));
    }

    auto* timer1 = form_->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    QCOMPARE(timer1->interval(), 100);
    QVERIFY(form_->findChild<QObject*>(QStringLiteral("CommonDialog1")));
}

void Form1LayoutTest::focusRunsInTheTableOrder_data() {
    QTest::addColumn<bool>("scientific");
    QTest::newRow("standard view") << false;
    QTest::newRow("scientific view") << true;
}

// The focus runs from the display through the keys in their focus order. The
// function keys lie beyond the standard view's client area: there they are out
// of the chain, and a screen reader learns that they are off screen.
void Form1LayoutTest::focusRunsInTheTableOrder() {
    QFETCH(bool, scientific);
    if (scientific) Choose(*form_, "Sci");
    const auto isFunctionKey = [](const ExpectedKey& key) {
        const std::optional<calc::Key> runs = calc::KeyFromCaption(key.caption);
        return runs && calc::KindOf(*runs) == calc::KeyKind::Function;
    };

    QStringList expected{QStringLiteral("T1")};
    QList<const ExpectedKey*> byFocus;
    for (const ExpectedKey& key : kExpectedKeys) byFocus.append(&key);
    std::ranges::sort(byFocus, {}, &ExpectedKey::focusOrder);
    for (const ExpectedKey* key : byFocus)
        if (scientific || !isFunctionKey(*key)) expected.append(QString::fromLatin1(key->name));

    QWidget* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    QStringList chain;
    QWidget* widget = t1;
    do {
        if (widget->focusPolicy() & Qt::TabFocus) chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != t1);
    QCOMPARE(chain, expected);

    // The Tab key follows the chain, passes over the disabled "CE" and comes back to the display.
    expected.removeAll(QStringLiteral("Command2"));
    QStringList tabbed{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(tabbed, expected + QStringList{QStringLiteral("T1")});

    for (const ExpectedKey& key : kExpectedKeys) {
        auto* button = form_->findChild<QPushButton*>(QLatin1StringView(key.name));
        const QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
        const bool shown = scientific || !isFunctionKey(key);
        QVERIFY2(state.offscreen == !shown, key.name);
        QVERIFY2(state.focusable == shown, key.name);
        QVERIFY2(!state.invisible && button->isVisible() && button->isEnabled() == (key.focusOrder != 2), key.name);
    }
}

void Form1LayoutTest::menuEntries_data() {
    QTest::addColumn<int>("position");
    for (int i = 0; i < int(std::size(kExpectedMenu)); ++i) QTest::newRow(kExpectedMenu[i].name) << i;
}

void Form1LayoutTest::menuEntries() {
    QFETCH(int, position);
    const ExpectedMenuEntry& expected = kExpectedMenu[position];
    const QList<QAction*> entries = MenuBarInOrder(*form_);
    QCOMPARE(entries.size(), qsizetype(std::size(kExpectedMenu)));
    QAction* entry = entries[position];

    QCOMPARE(entry->objectName(), QString::fromLatin1(expected.name));
    QCOMPARE(entry->text(), QString::fromLatin1(expected.caption));
    QCOMPARE(entry->shortcut(), QKeySequence(QString::fromLatin1(expected.shortcut)));
    QCOMPARE(entry->isSeparator(), expected.separator);
    QCOMPARE(entry->isChecked(), expected.checked);
    QCOMPARE(entry->isEnabled(), expected.enabled);
    if (*expected.menu) {
        auto* menu = form_->findChild<QMenu*>(QString::fromLatin1(expected.menu));
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(entry));
    } else {
        QCOMPARE(entry->menu()->objectName(), QString::fromLatin1(expected.name));
    }
}

void Form1LayoutTest::window() {
    // Outer width 3345 less the frame allowance of 90 twips; the client area below
    // the menu bar 3090 high.
    QCOMPARE(form_->width(), 217);
    QCOMPARE(form_->centralWidget()->size(), QSize(217, 206));
    QCOMPARE(form_->centralWidget()->y(), form_->menuBar()->height());
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    // The client area's corner, below the menu bar, at (4095, 2895) twips.
    QCOMPARE(form_->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(273, 193));

    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The maker's brand line after one leading blank.
    QCOMPARE(form_->windowTitle(),
             QStringLiteral(
                 " \u0642\u0631\u0648\u0646\u062F\u0644 - \u0645\u0627\u0634\u064A\u0646 \u062D\u0633\u0627\u0628"));
    QVERIFY(!form_->windowIcon().pixmap(16, 16).isNull());
}

void Form1LayoutTest::stateAfterStartUp() {
    const calc::CalcState& s = form_->state();
    QCOMPARE(StateText(s), StateText(calc::CalcState{}));
    QCOMPARE(DisplayText(*form_), QString());
    QVERIFY(!form_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("T1"));
}

void Form1LayoutTest::display() {
    auto* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    QVERIFY(t1->isReadOnly());
    QCOMPARE(t1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(t1->focusPolicy() & Qt::StrongFocus, Qt::StrongFocus);
    QCOMPARE(t1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(t1->font().pointSizeF(), 12.0);
    QCOMPARE(QFontInfo(t1->font()).family(), QStringLiteral("DejaVu Sans"));

    const QPalette colours = t1->palette();
    QCOMPARE(colours.color(QPalette::Base), colours.color(QPalette::Button));
    QCOMPARE(colours.color(QPalette::Text), form_->palette().color(QPalette::Text));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));

    // A selection survives the focus moving to a key.
    form_->findChild<QPushButton*>(QStringLiteral("Command14"))->click();
    form_->findChild<QPushButton*>(QStringLiteral("Command15"))->click();
    t1->selectAll();
    QTest::keyClick(t1, Qt::Key_Tab);
    QVERIFY(!t1->hasFocus());
    QCOMPARE(t1->selectedText(), QStringLiteral("12"));
}

// The caret is the only thing of the text colour in an empty display: shown while
// the display has the focus, gone when a key takes it, and typing still enters nothing.
void Form1LayoutTest::displayShowsItsCaretWhileFocused() {
    QGuiApplication::styleHints()->setCursorFlashTime(0);  // a caret that does not blink
    auto* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    const auto caretPixels = [t1] {
        const QImage shown = t1->grab().toImage();
        const QRgb text = t1->palette().color(QPalette::Text).rgb();
        int count = 0;
        for (int y = 3; y < shown.height() - 3; ++y)
            for (int x = 3; x < shown.width() - 3; ++x) count += shown.pixel(x, y) == text;
        return count;
    };
    QVERIFY(t1->hasFocus());
    QCOMPARE(DisplayText(*form_), QString());
    QCOMPARE_GE(caretPixels(), 10);  // a line across the text's height
    form_->findChild<QPushButton*>(QStringLiteral("Command3"))->setFocus();
    QCOMPARE(caretPixels(), 0);
    t1->setFocus();
    QTest::keyClicks(t1, QStringLiteral("12"));
    QCOMPARE(DisplayText(*form_), QString());
    QCOMPARE_GE(caretPixels(), 10);
}

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
