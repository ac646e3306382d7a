// The title bar the window draws itself where the desktop leaves frames to it:
// above the menu bar, with the client area at its own size below; the program's
// icon and the whole caption, cut at its end only where the bar is too narrow; a
// minimise and a close button and nothing to maximise the fixed window with.

#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/qt/window_test_support.h"
#include "ui/qt/title_bar.h"

using namespace windowtest;

namespace {

const QString kCaption = QStringLiteral(" قروندل - ماشين حساب");
constexpr QChar kEllipsis = QChar(0x2026);

std::unique_ptr<ui::Form1> StartFramedForm1(ui::TitleBar*& bar) {
    auto form = std::make_unique<ui::Form1>();
    bar = new ui::TitleBar(*form);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
    return form;
}

QPoint InWindow(const QWidget& widget) { return widget.mapTo(widget.window(), QPoint(0, 0)); }

}  // namespace

class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void init() { framed_ = StartFramedForm1(bar_); }
    void cleanup() { framed_.reset(); }

    void aboveTheMenuBar();
    void clientAreaUnchanged();
    void captionCutAtItsEnd_data();
    void captionCutAtItsEnd();
    void buttons();
    void minimise();
    void closeEndsTheWindow();

private:
    std::unique_ptr<ui::Form1> framed_;
    ui::TitleBar* bar_ = nullptr;
};

void TitleBarTest::aboveTheMenuBar() {
    QCOMPARE(InWindow(*bar_), QPoint(0, 0));
    QCOMPARE(bar_->width(), framed_->width());
    QVERIFY(bar_->height() >= 22);
    QCOMPARE(InWindow(*framed_->menuBar()), QPoint(0, bar_->height()));
    QCOMPARE(framed_->menuBar()->width(), framed_->width());
}

// Every key sits where it sits in the window without the bar, the bar's height lower,
// and the window is that much taller, in either view.
void TitleBarTest::clientAreaUnchanged() {
    const std::unique_ptr<ui::Form1> plain = StartForm1();
    for (const char* view : {"standard", "Sci", "standard"}) {
        Choose(*plain, view);
        Choose(*framed_, view);
        QCOMPARE(framed_->size(), plain->size() + QSize(0, bar_->height()));
        QCOMPARE(bar_->width(), framed_->width());
        for (QPushButton* key : plain->findChildren<QPushButton*>()) {
            const auto* twin = framed_->findChild<QPushButton*>(key->objectName());
            QCOMPARE(twin->size(), key->size());
            QCOMPARE(InWindow(*twin), InWindow(*key) + QPoint(0, bar_->height()));
        }
    }
}

void TitleBarTest::captionCutAtItsEnd_data() {
    QTest::addColumn<bool>("narrow");
    QTest::newRow("the window's width") << false;
    QTest::newRow("a narrow bar") << true;
}

void TitleBarTest::captionCutAtItsEnd() {
    QFETCH(bool, narrow);
    if (narrow) bar_->resize(110, bar_->height());
    const QString shown = bar_->shownCaption();
    if (!narrow) {
        QCOMPARE(shown, kCaption);
        return;
    }
    // The brand, which comes first, stays; the end gives way to an ellipsis, after
    // a zero-width joiner that keeps the cut letter joined as in the whole word.
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QString kept = shown.chopped(1);
    if (kept.endsWith(QChar(0x200D))) kept.chop(1);
    QVERIFY2(kept.size() > 3 && kCaption.startsWith(kept), qPrintable(shown));
}

void TitleBarTest::buttons() {
    QStringList names;
    for (const QToolButton* button : bar_->findChildren<QToolButton*>()) {
        names.append(button->objectName());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(bar_->rect().contains(button->geometry()));
    }
    names.sort();
    QCOMPARE(names, QStringList({"close", "minimise"}));
}

void TitleBarTest::minimise() {
    bar_->findChild<QToolButton*>("minimise")->click();
    QVERIFY(framed_->isMinimized());
}

void TitleBarTest::closeEndsTheWindow() {
    bar_->findChild<QToolButton*>("close")->click();
    QVERIFY(!framed_->isVisible());
}

QTEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
