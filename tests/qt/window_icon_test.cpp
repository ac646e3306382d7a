// The window's icon offers every size that data/icons/render.sh drew up to 64 px, each its own drawing, so
// that a title bar, a task bar button or a task switcher shows it sharp, at twice the scale too. The larger
// sizes, for docks and launchers, are installed as theme icons instead: a window icon's every size is read
// and sent to the window manager at each start.

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void offersEachDrawnSizeUpTo64();
};

void WindowIconTest::offersEachDrawnSizeUpTo64() {
    const QDir drawn(QStringLiteral(CALC_ICON_DIR "/hicolor"));
    QStringList sizes = drawn.entryList({QStringLiteral("*x*")}, QDir::Dirs);
    std::ranges::sort(sizes, {}, [](const QString& folder) { return folder.section(QLatin1Char('x'), 0, 0).toInt(); });
    // From a title bar's 16 pixels to a high-density dock's 256.
    QCOMPARE(sizes, QStringList({"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}));

    const std::unique_ptr<ui::Form1> form = StartForm1();
    const QIcon icon = form->windowIcon();
    for (const QString& folder : sizes) {
        const int pixels = folder.section(QLatin1Char('x'), 0, 0).toInt();
        const QSize size(pixels, pixels);
        QVERIFY2(icon.availableSizes().contains(size) == (pixels <= 64), qPrintable(folder));
        if (pixels > 64) continue;
        const QImage file(drawn.filePath(folder + QStringLiteral("/apps/icon.png")));
        // The pixmap keeps its colours premultiplied by their alpha, so the file's are compared that way.
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(shown == file.convertToFormat(QImage::Format_ARGB32_Premultiplied), qPrintable(folder));
    }
}

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
