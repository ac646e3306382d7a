// The title bar the window draws itself where the desktop leaves frames to it:
// above the menu bar, with the client area at its own size below; the program's
// icon and the whole caption, cut at its end only where the bar is too narrow; a
// minimise and a close button and nothing to maximise the fixed window with; a
// window menu; and every text and glyph on it readable, in whole device pixels.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>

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

// WCAG's contrast ratio of two colours, from their relative luminance.
double Contrast(QRgb one, QRgb other) {
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double first = luminance(one), second = luminance(other);
    const auto [darker, lighter] = std::minmax(first, second);
    return (lighter + 0.05) / (darker + 0.05);
}

// The device pixels of `area` (logical, in `image`'s widget) that lie wholly inside it.
QRect DevicePixels(const QImage& image, QRect area) {
    const qreal ratio = image.devicePixelRatio();
    return QRect(
        QPoint(int(std::ceil(area.left() * ratio)), int(std::ceil(area.top() * ratio))),
        QPoint(int(std::floor((area.right() + 1) * ratio)) - 1, int(std::floor((area.bottom() + 1) * ratio)) - 1));
}

// The colours that the pixels of `area` take, once each.
QList<QRgb> Colours(const QImage& image, QRect area) {
    QList<QRgb> colours;
    const QRect pixels = DevicePixels(image, area);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (!colours.contains(image.pixel(x, y))) colours.append(image.pixel(x, y));
    return colours;
}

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
    void buttonsFlatAtRest();
    void readable_data();
    void readable();
    void glyphsInWholePixels();
    void windowMenu_data();
    void windowMenu();

private:
    QImage shown() const { return bar_->grab().toImage(); }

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

// As a frame's buttons: only the glyph shows until the pointer comes over one. The
// ring of each button's outer two pixels, where a style draws a raised button's
// frame and its rounded corners, is the bar's colour all round.
void TitleBarTest::buttonsFlatAtRest() {
    const QImage image = shown();
    const QRgb bar = image.pixel(0, 0);
    for (const QToolButton* button : bar_->findChildren<QToolButton*>()) {
        const QRect outside = button->geometry();
        const QRect inside = outside.adjusted(2, 2, -2, -2);
        for (int y = outside.top(); y <= outside.bottom(); ++y)
            for (int x = outside.left(); x <= outside.right(); ++x) {
                if (inside.contains(x, y)) continue;
                const QPoint device = DevicePixels(image, QRect(x, y, 1, 1)).topLeft();
                QVERIFY2(image.pixel(device) == bar,
                         qPrintable(QStringLiteral("%1 at (%2, %3)").arg(button->objectName()).arg(x).arg(y)));
            }
    }
}

void TitleBarTest::readable_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("inactive") << false;
}

// The caption and each glyph have pixels of at least 4.5 times the bar's contrast,
// in whichever state the window is.
void TitleBarTest::readable() {
    QFETCH(bool, active);
    QWidget other;
    if (!active) {
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QCOMPARE(framed_->isActiveWindow(), active);
    const QImage image = shown();
    const QRgb bar = image.pixel(0, 0);
    const auto* minimise = bar_->findChild<QToolButton*>("minimise");
    const struct {
        const char* what;
        QRect area;
    } parts[] = {
        {"caption", QRect(QPoint(22, 0), QPoint(minimise->x() - 1, bar_->height() - 1))},
        {"minimise", minimise->geometry()},
        {"close", bar_->findChild<QToolButton*>("close")->geometry()},
    };
    for (const auto& part : parts) {
        double most = 1;
        for (const QRgb colour : Colours(image, part.area)) most = std::max(most, Contrast(colour, bar));
        QVERIFY2(most >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(part.what).arg(most)));
    }
}

// A glyph is the bar's colour and one other, with no shade between them, at every scale.
void TitleBarTest::glyphsInWholePixels() {
    const QImage image = shown();
    for (const QToolButton* button : bar_->findChildren<QToolButton*>()) {
        const QList<QRgb> colours = Colours(image, button->geometry());
        QVERIFY2(colours.size() == 2, qPrintable(QStringLiteral("%1: %2 colours at %3x")
                                                     .arg(button->objectName())
                                                     .arg(colours.size())
                                                     .arg(image.devicePixelRatio())));
    }
}

void TitleBarTest::windowMenu_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("right click on the caption") << Qt::RightButton << QPoint(60, 10);
    QTest::newRow("click on the icon") << Qt::LeftButton << QPoint(10, 10);
}

// The frame's menu: what a window of fixed size can do, and its items do it.
void TitleBarTest::windowMenu() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QTest::mouseClick(bar_, button, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items.append(action->text());
    QCOMPARE(items, QStringList({"Minimize", "Close"}));
    menu->actions().constFirst()->trigger();
    menu->close();
    QVERIFY(framed_->isMinimized());
    QTest::mouseClick(bar_, button, {}, at);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    menu->actions().constLast()->trigger();
    QVERIFY(!framed_->isVisible());
}

QTEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
