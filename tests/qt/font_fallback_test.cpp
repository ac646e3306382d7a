// The Persian texts on a system without DejaVu Sans, the face the window asks for: the test runs under a
// font configuration of its own (fonts-without-dejavu.conf) that offers only a Latin sans-serif face and
// the Persian faces of fonts-farsiweb. Every Persian text must still find a glyph for each of its
// characters through the toolkit's font fallback, in the font it is drawn with: otherwise menus, tool tips
// and messages would draw blank, and the menu item that switches back could not be found.

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include "tests/qt/window_test_support.h"
#include "ui/brand.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

bool IsPersian(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// How many glyphs of `text` in `font`, with its fallbacks, are the "missing" box (glyph 0).
qsizetype MissingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) missing += run.glyphIndexes().count(0);
    return missing;
}

}  // namespace

class FontFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheTestsFonts();
    void persianTextsDraw();
};

void FontFallbackTest::onlyTheTestsFonts() {
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(std::ranges::any_of(QFontDatabase::families(QFontDatabase::Arabic),
                                [](const QString& family) { return family.startsWith(QStringLiteral("Nazli")); }));
}

void FontFallbackTest::persianTextsDraw() {
    const std::unique_ptr<ui::Form1> form = StartForm1();
    MenuItem(*form, "Lang")->trigger();

    // Each Persian text the window shows, with the font it is drawn in.
    QList<std::pair<QString, QFont>> texts{
        {form->windowTitle(), QApplication::font()},
        {ui::ToQString(ui::kAboutText), QApplication::font("QMessageBox")},
        {QString::fromStdU16String(form->state().Div_message), QApplication::font("QMessageBox")},
    };
    for (const QAction* item : form->menuBar()->actions()) {
        texts.append({item->text(), form->menuBar()->font()});
        for (const QAction* subitem : item->menu()->actions()) texts.append({subitem->text(), item->menu()->font()});
    }
    for (const QPushButton* key : form->findChildren<QPushButton*>()) texts.append({key->toolTip(), QToolTip::font()});

    int persian = 0;
    for (const auto& [text, font] : texts) {
        if (!IsPersian(text)) continue;
        ++persian;
        const qsizetype missing = MissingGlyphs(text, font);
        QVERIFY2(missing == 0, qPrintable(QStringLiteral("%1: %2 glyphs missing").arg(text).arg(missing)));
    }
    QVERIFY(persian > 0);
}

QTEST_MAIN(FontFallbackTest)
#include "font_fallback_test.moc"
