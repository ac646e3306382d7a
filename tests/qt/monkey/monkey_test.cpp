// A seeded random walk over everything a user can do to the real window: clicks on
// the keys that can be seen, every menu command and its shortcut (Exit aside, which
// would end the walk), characters typed into the display and ticks of the banner's
// clock; every dialog is answered at once. After each action the window must show
// the state of an engine that saw the same actions, and be in one of its views and
// one of its languages. A failure names the seed and the action; the walk up to it
// replays with
//   CALC_MONKEY_SEED=<seed> CALC_MONKEY_ACTIONS=<action + 1> monkey_test

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "tests/qt/window_test_support.h"
#include "ui/banner.h"
#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/qt/key_sequence.h"
#include "ui/qt/pixels.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

constexpr int kDefaultSeed = 6;
constexpr int kDefaultActions = 20'000;

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

enum class Action { ClickKey, ChooseMenuItem, PressShortcut, TypeIntoDisplay, TickBanner };

struct WeightedAction {
    Action action;
    int weight;
};

// Mostly keys, as a user presses them; the rest often enough to meet every state.
constexpr std::array<WeightedAction, 5> kActions{{
    {Action::ClickKey, 14},
    {Action::ChooseMenuItem, 2},
    {Action::PressShortcut, 2},
    {Action::TypeIntoDisplay, 2},
    {Action::TickBanner, 3},
}};

// What a user may type into the display: the banner's letters, characters that
// must do nothing, and Backspace and Delete, which would edit an unlocked line edit.
struct TypedKey {
    Qt::Key key;
    char16_t character;
};

constexpr std::array<TypedKey, 10> kTyped{{
    {Qt::Key_A, u'a'},
    {Qt::Key_A, u'a'},
    {Qt::Key_A, u'A'},
    {Qt::Key_B, u'b'},
    {Qt::Key_1, u'1'},
    {Qt::Key_Period, u'.'},
    {Qt::Key_Plus, u'+'},
    {Qt::Key_Space, u' '},
    {Qt::Key_Backspace, u'\b'},
    {Qt::Key_Delete, u'\x7f'},
}};

const int kStandardWidthAfterStartUp = ui::ToPixels(ui::ClientWidth(ui::kOuterWidthAfterStartUp));
const int kStandardWidth = ui::ToPixels(ui::ClientWidth(ui::kOuterWidthStandard));
const int kScientificWidth = ui::ToPixels(ui::ClientWidth(ui::kOuterWidthScientific));

QString BoxSummary(const QString& title, const QString& text, bool exclamation) {
    return title + u'|' + text + (exclamation ? QStringLiteral("|warning") : QStringLiteral("|none"));
}

std::discrete_distribution<std::size_t> ActionDistribution() {
    std::vector<double> weights;
    for (const WeightedAction& a : kActions) weights.push_back(a.weight);
    return {weights.begin(), weights.end()};
}

class Monkey {
public:
    Monkey(ui::Form1& form, unsigned seed)
        : form_(form),
          random_(seed),
          t1_(form.findChild<QLineEdit*>(QStringLiteral("T1"))),
          timer1_(form.findChild<QTimer*>(QStringLiteral("Timer1"))),
          colour_(t1_->palette().color(QPalette::Text)),
          answerer_([this](QWidget& dialog) { answer(dialog); }) {
        // The walk ticks the banner itself: the clock must never tick between the
        // actions, or the walk would not replay.
        timer1_->setInterval(std::numeric_limits<int>::max());
        QObject::connect(t1_, &QLineEdit::textChanged, [this] { textChanged_ = true; });
        for (const ui::KeyControl& control : ui::kKeyControls) keys_.push_back(findButton(control.name));
        for (const ui::MenuCaption& caption : ui::kMenuCaptions)
            captioned_.push_back(menuItem(ui::kMenuEntries[caption.entry.index].name));
        for (const ui::KeyToolTip& tip : ui::kKeyToolTips) tipped_.push_back(keys_[ui::ControlOf(tip.key).index]);
        for (const ui::MenuEntry& entry : ui::kMenuEntries) {
            if (entry.kind != ui::MenuEntryKind::Item || entry.command == ui::MenuCommand::Exit) continue;
            // A disabled item cannot be chosen from its menu, but its shortcut can be pressed.
            if (entry.command != ui::MenuCommand::None) chosen_.push_back(&entry);
            pressed_.push_back(&entry);
        }
    }

    // Runs one action; returns what is wrong afterwards, or "".
    QString step() {
        expected_.shown.clear();
        shown_.clear();
        unexpected_.clear();
        textChanged_ = false;
        switch (kActions[pickAction_(random_)].action) {
        case Action::ClickKey: clickKey(); break;
        case Action::ChooseMenuItem: chooseMenuItem(); break;
        case Action::PressShortcut: pressShortcut(); break;
        case Action::TypeIntoDisplay: typeIntoDisplay(); break;
        case Action::TickBanner: tickBanner(); break;
        }
        return problem();
    }

    // The last actions, newest last.
    QString recent() const { return QStringList(recent_.begin(), recent_.end()).join(QStringLiteral("; ")); }

private:
    void note(const QString& action) {
        recent_.push_back(action);
        if (recent_.size() > 10) recent_.pop_front();
    }

    int below(std::size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_); }

    QPushButton* findButton(std::string_view name) const { return form_.findChild<QPushButton*>(ui::ToQString(name)); }
    QAction* menuItem(std::string_view name) const { return form_.findChild<QAction*>(ui::ToQString(name)); }

    // Building the colour dialog takes long, and it changes little that the walk
    // checks: it comes a quarter as often as each other item.
    const ui::MenuEntry& pickItem(const std::vector<const ui::MenuEntry*>& items) {
        std::vector<int> weights;
        for (const ui::MenuEntry* item : items)
            weights.push_back(item->command == ui::MenuCommand::ChooseColor ? 1 : 4);
        return *items[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    }

    bool visible(const QPushButton& key) const { return form_.centralWidget()->rect().contains(key.geometry()); }

    void clickKey() {
        std::vector<std::size_t> visibleKeys;
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (visible(*keys_[i])) visibleKeys.push_back(i);
        const std::size_t i = visibleKeys[below(visibleKeys.size())];
        const ui::KeyControl& control = ui::kKeyControls[i];
        note(QStringLiteral("click \"%1\"").arg(ui::ToQString(ui::Caption(control))));
        if (control.key) calc::press(model_, *control.key, expected_);
        QTest::mouseClick(keys_[i], Qt::LeftButton);
    }

    void chooseMenuItem() {
        const ui::MenuEntry& entry = pickItem(chosen_);
        note(QStringLiteral("choose %1").arg(ui::ToQString(entry.name)));
        expectCommand(entry.command);
        menuItem(entry.name)->trigger();
        RunPendingCommands();
    }

    void pressShortcut() {
        const ui::MenuEntry& entry = pickItem(pressed_);
        const QKeySequence shortcut = ui::ToKeySequence(entry.shortcut);
        // Wherever the focus was left; a closed dialog leaves the window to be activated
        // again, and the window's own dialog, closed but kept, would count as it.
        form_.activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &form_; }))
            unexpected_.append(QStringLiteral("window not active"));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
        note(QStringLiteral("%1 on %2").arg(shortcut.toString(), focus->objectName()));
        expectCommand(entry.command);
        QTest::keySequence(focus, shortcut);
        RunPendingCommands();
    }

    void typeIntoDisplay() {
        const TypedKey typed = kTyped[below(kTyped.size())];
        const QString text(QChar(typed.character));
        note(QStringLiteral("type %1 into T1").arg(typed.key == Qt::Key_A ? text : QKeySequence(typed.key).toString()));
        if (ui::BannerKeyPress(model_, typed.character)) bannerRunning_ = true;
        t1_->setFocus();
        QTest::sendKeyEvent(QTest::Click, t1_, typed.key, text, Qt::NoModifier);
    }

    void tickBanner() {
        // Timer1 ticks only while it runs.
        if (!timer1_->isActive()) return clickKey();
        note(QStringLiteral("tick"));
        if (ui::BannerTick(model_)) bannerRunning_ = false;
        windowtest::TickTimer1(form_);
    }

    void expectCommand(ui::MenuCommand command) {
        if (command == ui::MenuCommand::SwitchLanguage) {
            const bool toPersian = model_.Div_message != ui::kDivMessage[ui::Language::Persian];
            model_.Div_message = ui::kDivMessage[toPersian ? ui::Language::Persian : ui::Language::English];
        } else if (command == ui::MenuCommand::About) {
            expected_.shown.push_back(
                {std::u16string(ui::kAboutText), std::u16string(ui::kAboutTitle), calc::MessageStyle::Plain});
        }
    }

    // Every box is closed with its OK button; the colour dialog confirms a random
    // colour or is cancelled.
    void answer(QWidget& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            shown_.append(BoxSummary(box->windowTitle(), box->text(), box->icon() == QMessageBox::Warning));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (auto* chooser = qobject_cast<QColorDialog*>(&dialog)) {
            if (below(3) == 0) return chooser->reject();
            colour_ = QColor::fromRgb(std::uniform_int_distribution<QRgb>(0, 0xffffff)(random_));
            chooser->setCurrentColor(colour_);
            chooser->accept();
        } else {
            unexpected_.append(QString::fromLatin1(dialog.metaObject()->className()));
            dialog.close();
        }
    }

    QString problem() const {
        if (!unexpected_.isEmpty()) return QStringLiteral("unexpected: ") + unexpected_.join(u',');
        if (t1_->text() != ui::ToQString(form_.state().Display))
            return QStringLiteral("T1 shows \"%1\", the engine's display is \"%2\"")
                .arg(t1_->text(), ui::ToQString(form_.state().Display));
        if (StateText(form_.state()) != StateText(model_))
            return QStringLiteral("the state is %1, expected %2").arg(StateText(form_.state()), StateText(model_));
        if (shown_ != Summaries(expected_.shown))
            return QStringLiteral("the boxes shown were [%1], expected [%2]")
                .arg(shown_.join(u','), Summaries(expected_.shown).join(u','));
        if (timer1_->isActive() != bannerRunning_) return QStringLiteral("Timer1 runs: %1").arg(timer1_->isActive());
        if (textChanged_ && t1_->palette().color(QPalette::Text) != colour_)
            return QStringLiteral("the new text is in %1, the chosen colour is %2")
                .arg(t1_->palette().color(QPalette::Text).name(), colour_.name());
        if (QString view = viewProblem(); !view.isEmpty()) return view;
        return languageProblem();
    }

    QString viewProblem() const {
        const int width = form_.width();
        const bool scientific = width == kScientificWidth;
        if (!scientific && width != kStandardWidth && width != kStandardWidthAfterStartUp)
            return QStringLiteral("the window is %1 pixels wide, which is no view's width").arg(width);
        if (menuItem("Sci")->isChecked() != scientific || menuItem("standard")->isChecked() == scientific)
            return QStringLiteral("the check marks do not match the %1 view")
                .arg(scientific ? QStringLiteral("scientific") : QStringLiteral("standard"));
        const int displayWidth = ui::ToPixels(scientific ? ui::kDisplayWidthScientific : ui::kDisplayRect.width);
        if (t1_->width() != displayWidth) return QStringLiteral("T1 is %1 pixels wide").arg(t1_->width());
        return {};
    }

    QString languageProblem() const {
        const ui::Language language = ui::ShownLanguage(menuItem("Lang")->text().toStdU16String());
        const QString languageName = QString::number(static_cast<int>(language));
        for (std::size_t i = 0; i < ui::kMenuCaptions.size(); ++i) {
            const ui::MenuCaption& caption = ui::kMenuCaptions[i];
            const ui::MenuEntry& entry = ui::kMenuEntries[caption.entry.index];
            const QString shown = captioned_[i]->text();
            // Before the first switch, "Ab" still has the caption it was created with.
            const bool asCreated = language == ui::Language{} && shown == ui::ToQString(entry.caption);
            if (shown != ui::ToQString(caption.text[language]) && !asCreated)
                return QStringLiteral("%1 reads \"%2\" in language %3")
                    .arg(ui::ToQString(entry.name), shown, languageName);
        }
        for (std::size_t i = 0; i < ui::kKeyToolTips.size(); ++i) {
            const ui::KeyToolTip& tip = ui::kKeyToolTips[i];
            const QString shown = tipped_[i]->toolTip();
            if (shown != ui::ToQString(tip.text[language]))
                return QStringLiteral("the tool tip of %1 reads \"%2\" in language %3")
                    .arg(ui::ToQString(ui::kKeyControls[ui::ControlOf(tip.key).index].name), shown, languageName);
        }
        return {};
    }

    ui::Form1& form_;
    std::mt19937 random_;
    std::discrete_distribution<std::size_t> pickAction_ = ActionDistribution();
    QLineEdit* const t1_;
    QTimer* const timer1_;
    std::vector<QPushButton*> keys_;             // in the order of kKeyControls
    std::vector<const ui::MenuEntry*> chosen_;   // the items a menu click can run
    std::vector<const ui::MenuEntry*> pressed_;  // the items with a shortcut to press
    std::vector<QAction*> captioned_;            // in the order of kMenuCaptions
    std::vector<QPushButton*> tipped_;           // in the order of kKeyToolTips

    calc::CalcState model_;  // an engine that sees the same actions
    bool bannerRunning_ = false;
    calc::RecordingMessages expected_;  // what the engine beside the window shows
    QColor colour_;                     // the colour the display takes at its next change

    QStringList shown_;       // boxes the window showed during the action
    QStringList unexpected_;  // anything else that went wrong during it
    bool textChanged_ = false;
    std::deque<QString> recent_;
    ModalAnswerer answerer_;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomWalk();
};

// The offscreen platform has no frame to size and says so at every change of
// view; that says nothing about the window.
QtMessageHandler previousHandler = nullptr;

void WithoutFrameNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1StringView("This plugin does not support propagateSizeHints()"))
        previousHandler(type, context, message);
}

void MonkeyTest::randomWalk() {
    previousHandler = qInstallMessageHandler(WithoutFrameNotices);
    const int seed = FromEnvironment("CALC_MONKEY_SEED", kDefaultSeed);
    const int actions = FromEnvironment("CALC_MONKEY_ACTIONS", kDefaultActions);
    const auto form = std::make_unique<ui::Form1>();
    form->show();
    // Without a window manager nothing else activates the window on X11.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Monkey monkey(*form, static_cast<unsigned>(seed));
    for (int i = 0; i < actions; ++i) {
        const QString problem = monkey.step();
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\n  the last actions: %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(problem, monkey.recent())));
    }
    qInfo("%d actions from seed %d", actions, seed);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
