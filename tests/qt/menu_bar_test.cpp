// The menu bar in either language and in the desktop's font of either family:
// every title fills the bar's fixed height, so its highlight and the style's line
// under it reach the bar's bottom and its menu opens right below; F10 opens the
// first menu; and Alt alone shows the first title highlighted, its menu closed.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        form_.reset();
        QApplication::setFont(desktopFont_);
    }

    void titlesFillTheBar_data();
    void titlesFillTheBar();
    void f10OpensTheFirstMenu();
    void altShowsTheFirstTitleChosen();

private:
    const QFont desktopFont_ = QApplication::font();
    std::unique_ptr<ui::Form1> form_;
};

void MenuBarTest::titlesFillTheBar_data() {
    QTest::addColumn<QString>("family");  // the desktop's font; "" for the platform's
    QTest::addColumn<bool>("persian");
    for (const char* family : {"", "DejaVu Sans", "Liberation Sans"})
        for (const bool persian : {false, true})
            QTest::addRow("%s, %s", *family ? family : "platform font", persian ? "Persian" : "English")
                << QString::fromLatin1(family) << persian;
}

void MenuBarTest::titlesFillTheBar() {
    QFETCH(QString, family);
    QFETCH(bool, persian);
    if (!family.isEmpty()) QApplication::setFont(QFont(family, 10));
    form_ = StartForm1();
    QMenuBar* bar = form_->menuBar();
    const int height = bar->height();
    if (persian) Choose(*form_, "Lang");
    QCOMPARE(bar->height(), height);
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        QVERIFY2(place.top() == 0 && place.bottom() == height - 1, qPrintable(title->text()));
    }
    QAction* file = bar->actions().first();
    bar->setActiveAction(file);
    QVERIFY(file->menu()->isVisible());
    QCOMPARE(file->menu()->geometry().top(), bar->mapToGlobal(QPoint(0, height)).y());
    file->menu()->close();
}

void MenuBarTest::f10OpensTheFirstMenu() {
    form_ = StartForm1();
    QMenuBar* bar = form_->menuBar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QCOMPARE(bar->activeAction(), bar->actions().first());
    QVERIFY(bar->actions().first()->menu()->isVisible());
    bar->actions().first()->menu()->close();
}

// The keyboard now works the bar: the next Space or Down opens the title it shows.
void MenuBarTest::altShowsTheFirstTitleChosen() {
    form_ = StartForm1();
    QMenuBar* bar = form_->menuBar();
    QAction* file = bar->actions().first();
    const QRect title = bar->actionGeometry(file);
    const QImage atRest = bar->grab(title).toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    QCOMPARE(bar->activeAction(), file);
    QVERIFY(!file->menu()->isVisible());
    QVERIFY(bar->grab(title).toImage() != atRest);
    // The highlight goes with the keyboard mode.
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(bar->grab(title).toImage(), atRest);
}

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
