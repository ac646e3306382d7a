// What only the Qt window has to show beyond the window suite (tests/window/): its
// frame and window flags, the widths it gives the window (the frame is the window
// system's, so Qt takes an allowance off), the widgets' kinds, fonts and stacking,
// the menu bar's structure, the display's look and caret, and how a screen reader
// learns that the function keys of the standard view are off screen.

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "engine/keys.h"
#include "tests/qt/window_test_support.h"
#include "ui/controls.h"

using namespace windowtest;

namespace {

// What a control repaints, in its parent's coordinates: its mask where it has one.
QRegion RepaintRegion(const QWidget& control) {
    const QRegion own = control.mask().isEmpty() ? QRegion(control.rect()) : control.mask();
    return own.translated(control.pos());
}

// Counts the paint events of every widget it watches.
class PaintCounter final : public QObject {
public:
    void watch(QWidget& widget) {
        widget.installEventFilter(this);
        counts_[&widget] = 0;
    }
    void reset() {
        for (int& count : counts_) count = 0;
    }
    const QHash<QObject*, int>& counts() const { return counts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts_[watched];
        return false;
    }

private:
    QHash<QObject*, int> counts_;
};

bool IsFunctionKey(const QPushButton& key) {
    const std::optional<calc::Key> runs = calc::KeyFromCaption(key.text().toStdString());
    return runs && calc::KindOf(*runs) == calc::KeyKind::Function;
}

// Each menu with its entries, in menu bar order; "-" is a separator.
const QList<QStringList> kMenus{
    {"File", "ExitItem"}, {"View", "standard", "Sci", "-", "Color", "Fontitem", "-", "Lang"}, {"Help", "Ab"}};

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void keysAreButtonsInTheClientAreaWithTheirFont();
    void framesBeneathTheControls();
    void menuBarStructure();
    void window();
    void widthsOfTheViews();
    void display();
    void displayShowsItsCaretWhileFocused();
    void functionKeysAreOffScreenForAScreenReaderInTheStandardView();
    void keysRepaintOnlyTheirOwnPixels();
    void aKeysRepaintLeavesItsNeighboursAlone();

private:
    std::unique_ptr<ui::Form1> form_;
};

void Form1LayoutTest::keysAreButtonsInTheClientAreaWithTheirFont() {
    const QList<QPushButton*> keys = form_->centralWidget()->findChildren<QPushButton*>();
    QCOMPARE(std::size_t(keys.size()), ui::kKeyControls.size());
    for (QPushButton* key : keys) {
        QVERIFY(key->isVisible());  // the scientific keys too: only the window's width hides them
        QCOMPARE(key->font().pointSizeF(), 8.25);
        QCOMPARE(QFontInfo(key->font()).family(), QStringLiteral("DejaVu Sans"));
    }
}

void Form1LayoutTest::framesBeneathTheControls() {
    auto* t1 = form_->findChild<QLineEdit*>(QStringLiteral("T1"));
    for (const char* name : {"Shape1", "Shape2"}) {
        auto* frame = form_->findChild<QFrame*>(QLatin1StringView(name));
        QVERIFY2(frame, name);
        QCOMPARE(frame->frameStyle(), QFrame::Box | QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 1);
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QObjectList& siblings = form_->centralWidget()->children();
        QVERIFY(siblings.indexOf(frame) < siblings.indexOf(t1));
    }
    auto* timer1 = form_->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    QCOMPARE(timer1->interval(), 100);
    QVERIFY(form_->findChild<QObject*>(QStringLiteral("CommonDialog1")));
}

void Form1LayoutTest::menuBarStructure() {
    const QList<QAction*> bar = form_->menuBar()->actions();
    QCOMPARE(bar.size(), kMenus.size());
    for (qsizetype m = 0; m < kMenus.size(); ++m) {
        QCOMPARE(bar[m]->menu()->objectName(), kMenus[m].front());
        const QList<QAction*> entries = bar[m]->menu()->actions();
        QCOMPARE(entries.size(), kMenus[m].size() - 1);
        for (qsizetype e = 0; e < entries.size(); ++e) {
            const QString& expected = kMenus[m][e + 1];
            QCOMPARE(entries[e]->isSeparator(), expected == u'-');
            if (expected != u'-') QCOMPARE(entries[e]->objectName(), expected);
        }
    }
}

void Form1LayoutTest::window() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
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
    QVERIFY(!form_->windowIcon().pixmap(16, 16).isNull());
}

// The outer widths 3345, 3360 and 5985 less the frame allowance of 90 twips: the
// start-up width is a pixel narrower than "Standard" gives.
void Form1LayoutTest::widthsOfTheViews() {
    QCOMPARE(form_->width(), 217);
    Choose(*form_, "standard");
    QCOMPARE(form_->width(), 218);
    Choose(*form_, "Sci");
    QCOMPARE(form_->width(), 393);
    Choose(*form_, "standard");
    QCOMPARE(form_->width(), 218);
    Choose(*form_, "Fontitem");
    QCOMPARE(form_->width(), 218);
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
    ClickKeys(*form_, {"1", "2"});
    t1->setFocus();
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

void Form1LayoutTest::functionKeysAreOffScreenForAScreenReaderInTheStandardView() {
    for (const bool scientific : {false, true}) {
        if (scientific) Choose(*form_, "Sci");
        for (QPushButton* key : form_->centralWidget()->findChildren<QPushButton*>()) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(key)->state();
            const bool shown = scientific || !IsFunctionKey(*key);
            const QByteArray name = key->objectName().toLatin1();
            QVERIFY2(state.offscreen == !shown, name.constData());
            QVERIFY2(state.focusable == shown, name.constData());
            QVERIFY2(!state.invisible, name.constData());
        }
    }
}

// Neighbouring keys overlap by a pixel; each overlap belongs to one key alone, so no
// two keys (nor the display, nor an outline's line) share a pixel they repaint, and
// together they still cover every key.
void Form1LayoutTest::keysRepaintOnlyTheirOwnPixels() {
    Choose(*form_, "Sci");
    QList<QWidget*> controls;
    for (QWidget* child : form_->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls.append(child);
    QCOMPARE(std::size_t(controls.size()), 1 + ui::kKeyControls.size() + ui::kFrameControls.size());
    QRegion keys;
    QRegion covered;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRegion shared = RepaintRegion(*controls[i]) & RepaintRegion(*controls[j]);
            QVERIFY2(shared.isEmpty(), qPrintable(controls[i]->objectName() + u'/' + controls[j]->objectName()));
        }
        if (qobject_cast<QPushButton*>(controls[i])) {
            keys += controls[i]->geometry();
            covered += RepaintRegion(*controls[i]);
        }
    }
    QCOMPARE(covered, keys);
}

void Form1LayoutTest::aKeysRepaintLeavesItsNeighboursAlone() {
    Choose(*form_, "Sci");
    PaintCounter painted;
    const QList<QPushButton*> keys = form_->centralWidget()->findChildren<QPushButton*>();
    for (QPushButton* key : keys) painted.watch(*key);
    painted.watch(*form_->findChild<QLineEdit*>(QStringLiteral("T1")));
    form_->repaint();  // whatever the view switch left to paint
    for (QPushButton* key : keys) {
        painted.reset();
        key->repaint();
        for (auto [widget, count] : painted.counts().asKeyValueRange())
            QVERIFY2(count == (widget == key ? 1 : 0),
                     qPrintable(key->objectName() + QStringLiteral(" repainted ") + widget->objectName()));
    }
}

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
