// The window at twice the scale, as on a high-density screen (the test runs with QT_SCALE_FACTOR=2): its
// layout in device-independent pixels is the one at scale 1, each view still shows exactly its own blocks,
// and the title bar's icon comes from an image drawn for that size rather than a blown-up 16 px one.

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "tests/qt/window_test_support.h"
#include "ui/controls.h"
#include "ui/qt/form1.h"
#include "ui/qt/pixels.h"

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = windowtest::StartForm1();
        QCOMPARE(form_->devicePixelRatio(), 2.0);  // without the scale there is nothing to test
    }
    void cleanup() { form_.reset(); }

    void clientAreaKeepsItsSize();
    void windowMovesToFitTheScreen();
    void standardViewHidesTheFunctionKeys();
    void scientificViewShowsEveryKey();
    void titleBarIconIsDrawnForTheScale();

private:
    QWidget* client() const { return form_->centralWidget(); }
    QPushButton* key(std::string_view name) const {
        return form_->findChild<QPushButton*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    // The scientific block holds the function keys.
    static bool IsFunctionKey(const ui::KeyControl& control) {
        return control.key && calc::KindOf(*control.key) == calc::KeyKind::Function;
    }

    std::unique_ptr<ui::Form1> form_;
};

void HighDpiTest::clientAreaKeepsItsSize() {
    QCOMPARE(form_->width(), client()->width());
    QCOMPARE(client()->size(),
             QSize(ui::ToPixels(ui::ClientWidth(ui::kOuterWidthAfterStartUp)), ui::ToPixels(ui::kClientHeight)));
    for (const ui::KeyControl& control : ui::kKeyControls)
        QCOMPARE(key(control.name)->geometry(), ui::ToPixels(control.rect));
}

// The offscreen screen is 400 device-independent pixels wide at this scale: the
// window, whose client area would start at (273, 193), moves left just enough to
// fit, and no further up than it must.
void HighDpiTest::windowMovesToFitTheScreen() {
    const QRect screenArea = form_->screen()->availableGeometry();
    QCOMPARE(screenArea.width(), 400);
    QVERIFY(screenArea.contains(form_->geometry()));
    QCOMPARE(form_->geometry().right(), screenArea.right());
    const QPoint clientCorner = form_->centralWidget()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(clientCorner.y(), std::min(193, screenArea.bottom() + 1 - client()->height()));
}

void HighDpiTest::standardViewHidesTheFunctionKeys() {
    for (const ui::KeyControl& control : ui::kKeyControls) {
        const QRect keyRect = key(control.name)->geometry();
        if (IsFunctionKey(control))
            QVERIFY2(!client()->rect().intersects(keyRect), control.name.data());
        else
            QVERIFY2(client()->rect().contains(keyRect), control.name.data());
    }
}

void HighDpiTest::scientificViewShowsEveryKey() {
    windowtest::Choose(*form_, "Sci");
    for (const ui::KeyControl& control : ui::kKeyControls)
        QVERIFY2(client()->rect().contains(key(control.name)->geometry()), control.name.data());
}

void HighDpiTest::titleBarIconIsDrawnForTheScale() {
    const QIcon icon = form_->windowIcon();
    const QPixmap titleBarIcon = icon.pixmap(QSize(16, 16), form_->devicePixelRatio());
    QCOMPARE(titleBarIcon.deviceIndependentSize(), QSizeF(16, 16));
    QImage drawnAt32 =
        QImage(QStringLiteral(CALC_ICON_DIR "/hicolor/32x32/apps/icon.png")).convertToFormat(QImage::Format_ARGB32);
    drawnAt32.setDevicePixelRatio(2);
    QCOMPARE(titleBarIcon.toImage().convertToFormat(QImage::Format_ARGB32), drawnAt32);
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
