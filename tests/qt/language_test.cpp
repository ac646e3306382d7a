// The language item of the View menu: what the first and second switch change
// (menu captions, key tool tips, the division message) and everything they must
// leave alone. The Persian texts are written here as code points, so a look-alike
// letter (U+06CC for yeh, U+0643 for keheh) cannot slip through.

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
#include "ui/brand.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

struct MenuCaption {
    const char* item;
    const char* english;
    QString persian;
};

const MenuCaption kMenuCaptions[] = {
    {"File", "File", QStringLiteral("\u0641\u0627\u064A\u0644")},
    {"ExitItem", "Exit", QStringLiteral("\u062E\u0631\u0648\u062C")},
    {"View", "View", QStringLiteral("\u062A\u0646\u0638\u064A\u0645\u0627\u062A")},
    {"standard", "Standard", QStringLiteral("\u0627\u0633\u062A\u0627\u0646\u062F\u0627\u0631\u062F")},
    {"Sci", "Scientific", QStringLiteral("\u067E\u064A\u0634\u0631\u0641\u062A\u0647")},
    {"Color", "Color", QStringLiteral("\u0631\u0646\u06AF \u0642\u0644\u0645")},
    {"Fontitem", "Font", QStringLiteral("\u0646\u0648\u0639 \u0642\u0644\u0645")},
    {"Lang", "English", QStringLiteral("\u0641\u0627\u0631\u0633\u064A")},
    {"Help", "Help", QStringLiteral("\u0631\u0627\u0647\u0646\u0645\u0627")},
    {"Ab", "About Qorvandel...",
     QStringLiteral("\u062F\u0631\u0628\u0627\u0631\u0647 \u0628\u0631\u0646\u0627\u0645\u0647")},
};

struct KeyToolTip {
    const char* key;
    QString persian;
};

const KeyToolTip kKeyToolTips[] = {
    {"Command1", QStringLiteral("\u0628\u0627\u0632\u06AF\u0634\u062A")},
    {"Command3", QStringLiteral("\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646")},
    {"Command7", QStringLiteral("\u062A\u0642\u0633\u064A\u0645")},
    {"Command8", QStringLiteral("\u062A\u0648\u0627\u0646")},
    {"Command12", QStringLiteral("\u0636\u0631\u0628")},
    {"Command13", QStringLiteral("\u062C\u0630\u0631")},
    {"Command17", QStringLiteral("\u062A\u0641\u0631\u064A\u0642")},
    {"Command23", QStringLiteral("\u062C\u0645\u0639")},
    {"Command20", QStringLiteral("\u0645\u062B\u0628\u062A/\u0645\u0646\u0641\u064A")},
    {"Command21", QStringLiteral("\u0645\u0645\u064A\u0632")},
    {"Command22", QStringLiteral("\u062D\u0627\u0635\u0644")},
    {"Command18", QStringLiteral("\u0633\u064A\u0646\u0648\u0633")},
    {"Command24", QStringLiteral("\u06A9\u0633\u064A\u0646\u0648\u0633")},
    {"Command25", QStringLiteral("\u0622\u0631\u06A9\u062A\u0627\u0646\u0698\u0627\u0646\u062A")},
    {"Command26", QStringLiteral("\u0644\u06AF\u0627\u0631\u064A\u062A\u0645")},
    {"Command27", QStringLiteral("\u062C\u0632\u0621\u0635\u062D\u064A\u062D")},
    {"Command28", QStringLiteral("\u06AF\u0631\u062F \u0634\u062F\u0647")},
    {"Command29", QStringLiteral("\u0645\u0628\u0646\u0627\u064A 16")},
    {"Command30", QStringLiteral("\u0645\u0628\u0646\u0627\u064A 8")},
    {"Command31", QStringLiteral("\u062A\u0627\u0646\u0698\u0627\u0646\u062A")},
    {"Command32", QStringLiteral("\u0642\u062F\u0631 \u0645\u0637\u0644\u0642")},
    {"Command33", QStringLiteral("\u0639\u062F\u062F \u0646\u067E\u0631\u0646")},
    {"Command34", QStringLiteral("\u0645\u0628\u0646\u0627\u064A 10")},
};

const QString kPersianDivMessage = QStringLiteral(
    "\u062A\u0642\u0633\u064A\u0645 \u0628\u0631 \u0635\u0641\u0631 \u0627\u0634\u062A\u0628\u0627\u0647 "
    "\u0627\u0633\u062A");
const QString kEnglishDivMessage = QStringLiteral("Error!Number/0 Invalid!");

// Keys that never have a tool tip: the digits and "CE".
const char* const kKeysWithoutToolTip[] = {"Command2",  "Command4",  "Command5",  "Command6",  "Command9", "Command10",
                                           "Command11", "Command14", "Command15", "Command16", "Command19"};

// What the switch must leave alone, in one comparable text.
QString Untouched(ui::Form1& form) {
    QStringList parts{form.windowTitle(), QString::number(form.width()), QString::number(form.layoutDirection())};
    for (QPushButton* key : form.findChildren<QPushButton*>()) parts << key->objectName() + u'=' + key->text();
    for (const char* name : kKeysWithoutToolTip)
        parts << form.findChild<QPushButton*>(QLatin1StringView(name))->toolTip();
    for (QAction* item : form.findChildren<QAction*>()) {
        parts << item->objectName() + u'=' + item->shortcut().toString() + u'/' + QString::number(item->isChecked()) +
                     QString::number(item->isEnabled()) + QString::number(item->isSeparator());
        if (item->isSeparator()) parts << item->text();
    }
    return parts.join(u'\n');
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = StartForm1(); }
    void cleanup() { form_.reset(); }

    void firstSwitchShowsPersian();
    void secondSwitchShowsEnglish();
    void switchLeavesTheRestAlone();
    void switchMovesNothing_data();
    void switchMovesNothing();
    void celKeepsTheLanguage();
    void switchInTheMiddleOfACalculation();
    void persianTextsHaveGlyphs();

private:
    void switchLanguage() { Choose(*form_, "Lang"); }
    QStringList messagesOf(const QStringList& keys);
    void verifyLanguage(bool persian);

    std::unique_ptr<ui::Form1> form_;
};

QStringList LanguageTest::messagesOf(const QStringList& keys) {
    MessageBoxAnswerer answerer(*form_);
    ClickKeys(*form_, keys);
    return answerer.summaries();
}

void LanguageTest::verifyLanguage(bool persian) {
    for (const MenuCaption& caption : kMenuCaptions)
        QCOMPARE(MenuItem(*form_, caption.item)->text(),
                 persian ? caption.persian : QString::fromLatin1(caption.english));
    for (const KeyToolTip& tip : kKeyToolTips)
        QCOMPARE(form_->findChild<QPushButton*>(QLatin1StringView(tip.key))->toolTip(),
                 persian ? tip.persian : QString());
    QCOMPARE(QString::fromStdU16String(form_->state().Div_message), persian ? kPersianDivMessage : kEnglishDivMessage);
    QCOMPARE(messagesOf({"Cel", "8", "/", "0", "*"}),
             QStringList{QStringLiteral("Media Error|") + (persian ? kPersianDivMessage : kEnglishDivMessage) +
                         QStringLiteral("|warning")});
    // The "=" key's own message never switches.
    QCOMPARE(messagesOf({"Cel", "7", "/", "0", "="}), QStringList{QStringLiteral("Error|Div to Zero|warning")});
}

void LanguageTest::firstSwitchShowsPersian() {
    switchLanguage();
    verifyLanguage(true);
    QCOMPARE(form_->findChild<QMenu*>(QStringLiteral("View"))->title(), kMenuCaptions[2].persian);
}

void LanguageTest::secondSwitchShowsEnglish() {
    switchLanguage();
    switchLanguage();
    verifyLanguage(false);  // "About" came back as "About Qorvandel..."
}

void LanguageTest::switchLeavesTheRestAlone() {
    Choose(*form_, "Sci");
    const QString before = Untouched(*form_);
    QString aboutBefore;
    {
        MessageBoxAnswerer answerer(*form_);
        Choose(*form_, "Ab");
        aboutBefore = answerer.summaries().value(0);
    }
    switchLanguage();
    QCOMPARE(Untouched(*form_), before);
    MessageBoxAnswerer answerer(*form_);
    Choose(*form_, "Ab");
    QCOMPARE(answerer.summaries(), QStringList{aboutBefore});
    switchLanguage();
    QCOMPARE(Untouched(*form_), before);
}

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

void LanguageTest::celKeepsTheLanguage() {
    switchLanguage();
    ClickKeys(*form_, {"1", "+", "Cel"});
    QCOMPARE(QString::fromStdU16String(form_->state().Div_message), kPersianDivMessage);
    QCOMPARE(MenuItem(*form_, "Lang")->text(), kMenuCaptions[7].persian);
}

void LanguageTest::switchInTheMiddleOfACalculation() {
    ClickKeys(*form_, {"1", ".", "5", "+", "2"});
    const QString during = StateTextBut(form_->state(), &calc::CalcState::Div_message);
    switchLanguage();
    QCOMPARE(StateTextBut(form_->state(), &calc::CalcState::Div_message), during);
    QCOMPARE(DisplayText(*form_), QStringLiteral("2"));
    switchLanguage();
    QCOMPARE(StateTextBut(form_->state(), &calc::CalcState::Div_message), during);
    ClickKeys(*form_, {"="});
    QCOMPARE(DisplayText(*form_), QStringLiteral("3.5"));
}

void LanguageTest::persianTextsHaveGlyphs() {
    QStringList texts{kPersianDivMessage, form_->windowTitle(), ui::ToQString(ui::kAboutText)};
    for (const MenuCaption& caption : kMenuCaptions) texts << caption.persian;
    for (const KeyToolTip& tip : kKeyToolTips) texts << tip.persian;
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
