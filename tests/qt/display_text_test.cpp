// What T1 shows of a display too long for it: the display's end, where the digits
// being typed are, starting at a whole glyph rather than at one cut by the box's
// edge; and beyond 1024 characters, an ellipsis and the last 1023.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "tests/qt/window_test_support.h"

using namespace windowtest;

namespace {

// Whether any pixel of column `x` between rows `top` and `bottom` differs from `background`.
bool Inked(const QImage& image, int x, int top, int bottom, QRgb background) {
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(x, y) != background) return true;
    return false;
}

}  // namespace

class DisplayTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void firstGlyphWhole_data();
    void firstGlyphWhole();
    void longDisplayShowsItsEnd();

private:
    QLineEdit* t1() { return form_->findChild<QLineEdit*>(QStringLiteral("T1")); }

    std::unique_ptr<ui::Form1> form_;
};

void DisplayTextTest::firstGlyphWhole_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("scientific");
    for (const bool scientific : {false, true})
        for (int length = 20; length <= 70; ++length)
            QTest::addRow("%d digits, %s view", length, scientific ? "scientific" : "standard") << length << scientific;
}

// The digits 1 to 9 and 0 over and over. Between the box's frame and the first
// glyph's ink lies a column of the box's own colour at least: a glyph cut by the
// edge would have its ink run into the frame's inner side.
void DisplayTextTest::firstGlyphWhole() {
    QFETCH(int, length);
    QFETCH(bool, scientific);
    if (scientific) Choose(*form_, "Sci");
    QStringList digits;
    for (int i = 0; i < length; ++i) digits.append(QString::number((i + 1) % 10));
    ClickKeys(*form_, digits);
    QCOMPARE(t1()->text().size(), length);
    const QImage image = t1()->grab().toImage();
    const QRgb background = image.pixel(image.width() / 2, 3);
    const int top = image.height() / 4, bottom = image.height() * 3 / 4;
    int x = 0;
    while (x < image.width() / 2 && Inked(image, x, top, bottom, background)) ++x;  // the frame
    const int inside = x;
    while (x < image.width() / 2 && !Inked(image, x, top, bottom, background)) ++x;
    QVERIFY2(x - inside >= 2, qPrintable(QStringLiteral("%1 blank columns").arg(x - inside)));
    QVERIFY(x < image.width() / 2);
}

// The box holds a short line; the display keeps every digit.
void DisplayTextTest::longDisplayShowsItsEnd() {
    QStringList digits(1024, QStringLiteral("7"));
    ClickKeys(*form_, digits);
    QCOMPARE(t1()->text(), QString(1024, QChar('7')));
    ClickKeys(*form_, {"8"});
    QCOMPARE(t1()->text(), QChar(0x2026) + QString(1022, QChar('7')) + QChar('8'));
    QCOMPARE(form_->state().Display.size(), 1025u);
    ClickKeys(*form_, {"Back Space"});
    QCOMPARE(t1()->text(), QString(1024, QChar('7')));
}

QTEST_MAIN(DisplayTextTest)
#include "display_text_test.moc"
