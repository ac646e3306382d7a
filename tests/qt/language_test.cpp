// What only the Qt window has to show of the language switch beyond the window
// suite (tests/window/): the menu bar, and so every control, keeps its height
// whatever faces the Persian captions come in, and every Persian letter shown has
// a glyph in the desktop's font and in DejaVu Sans.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QTest>

#include "tests/qt/window_test_support.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void switchMovesNothing_data();
    void switchMovesNothing();
    void persianTextsHaveGlyphs();

private:
    void switchLanguage() { Choose(*form_, "Lang"); }

    std::unique_ptr<ui::Form1> form_;
};

void LanguageTest::switchMovesNothing_data() {
    QTest::addColumn<QString>("menuFont");  // "" for the desktop's
    QTest::newRow("desktop font") << QString();
    // Faces whose Persian texts, in the face itself or in a fallback, are taller
    // or shorter than their Latin ones.
    QTest::newRow("Serif") << QStringLiteral("Serif");
    QTest::newRow("Titr") << QStringLiteral("Titr");
}

// The menu bar, and so the window and its controls, keep their heights.
void LanguageTest::switchMovesNothing() {
    QFETCH(QString, menuFont);
    const auto desktopFont = qScopeGuard([] { QApplication::setFont(QFont(), "QMenuBar"); });
    if (!menuFont.isEmpty()) {
        QApplication::setFont(QFont(menuFont), "QMenuBar");
        form_ = StartForm1();
    }
    const auto geometries = [this] {
        return QList<QRect>{form_->geometry(), form_->menuBar()->geometry(), form_->centralWidget()->geometry()};
    };
    const QList<QRect> english = geometries();
    for (int i = 0; i < 2; ++i) {
        switchLanguage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(geometries(), english);
    }
}

// Every text the window shows in Persian: the menus and tool tips once switched,
// the division message, the caption and the About box.
void LanguageTest::persianTextsHaveGlyphs() {
    switchLanguage();
    QStringList texts{ui::ToQString(form_->state().Div_message), form_->windowTitle()};
    {
        MessageBoxAnswerer answerer(*form_);
        Choose(*form_, "Ab");
        QCOMPARE(answerer.shown().size(), 1);
        texts << answerer.shown().front().text;
    }
    for (QAction* item : form_->findChildren<QAction*>()) texts << item->text();
    for (QPushButton* key : form_->findChildren<QPushButton*>()) texts << key->toolTip();
    // Menus, tool tips and message boxes use the desktop's font, with the fallbacks
    // the text renderer would take; DejaVu Sans alone must cover them too, as it is
    // the font the project installs.
    const QFontMetrics desktop(form_->findChild<QMenu*>(QStringLiteral("View"))->font());
    const QRawFont dejaVu = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")));
    QCOMPARE(dejaVu.familyName(), QStringLiteral("DejaVu Sans"));
    for (const QString& text : texts) {
        for (const QChar c : text) {
            const QByteArray where = (text + QStringLiteral(" U+") + QString::number(c.unicode(), 16)).toUtf8();
            QVERIFY2(desktop.inFont(c), where.constData());
            QVERIFY2(dejaVu.supportsCharacter(c), where.constData());
        }
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
