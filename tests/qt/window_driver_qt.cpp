// The window suite's driver for the Qt window, and the suite's main: Qt's own
// events sent to the real Form1 on the offscreen platform, whose second screen has
// 1.5 device pixels to the pixel (144 dpi). Modal boxes run their own event loop,
// so one poller inside it answers whichever box opens.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "tests/qt/window_test_support.h"
#include "tests/window/window_driver.h"
#include "ui/qt/beep.h"

namespace windowsuite {
namespace {

// The dpi at a device pixel ratio of 1, so dpi and ratio convert by one factor: a ratio of 1.5 is
// 144 dpi.
constexpr int kBaseDpi = 96;

// A logical rectangle in the device's pixels: each edge scaled and rounded, as
// painting rounds it.
PixelRect InDevicePixels(const QRect& r, qreal ratio) {
    // Halves round away from zero. The width is the distance between two rounded edges, not a
    // rounded width, so that controls which touch still touch after scaling. At ratio 1.5, x 1 and
    // width 1 give edges 2 and 3, a width of 1; rounding 1.5 by itself would give 2 and overlap a
    // neighbour that starts at x 2, which lands on 3.
    const auto scaled = [ratio](int pixels) { return static_cast<int>(std::lround(pixels * ratio)); };
    const int left = scaled(r.x());
    const int top = scaled(r.y());
    return {left, top, scaled(r.x() + r.width()) - left, scaled(r.y() + r.height()) - top};
}

Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// Counts for the whole process and is not reset between tests; each driver subtracts the count it
// started from.
int beepsHeard = 0;

// Finds controls and menu entries by object name on every call, so a name the form lacks throws
// instead of reaching a null pointer. Dialogs are answered from inside the call that opened them;
// what they showed is kept here for the test to ask about afterwards.
class QtDriver final : public WindowDriver {
public:
    QtDriver() : form_(windowtest::StartForm1()), answerer_([this](QWidget& dialog) { answer(dialog); }) {}

    void click(std::string_view key) override { QTest::mouseClick(widget<QPushButton>(key), Qt::LeftButton); }
    int beeps() const override { return beepsHeard - beepsBefore_; }
    std::u16string display() const override { return t1()->text().toStdU16String(); }
    bool displayEndInSight() const override {
        // The line edit scrolls its text as it paints, to keep its caret in sight: at the
        // text's end, the end shows.
        t1()->grab();
        const QRect caret = t1()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Both must hold: with the caret in mid-text the answer is false, even where the text's
        // end happens to show.
        return t1()->cursorPosition() == t1()->text().size() && t1()->rect().contains(caret.topLeft());
    }
    const calc::CalcState& state() const override { return form_->state(); }

    void type(char16_t character) override {
        t1()->setFocus();
        // Only ASCII goes this way, because QTest's char overload has to turn the character into a
        // key code.
        if (character < 0x80) {
            QTest::keyClick(t1(), static_cast<char>(character));
        } else {  // no key of a test keyboard makes it: as an input method sends it
            // The line edit inserts the event's text, so the unknown key code does no harm, and a
            // press without a release is enough.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
            QApplication::sendEvent(t1(), &press);
        }
    }
    void tickTimer1() override { windowtest::TickTimer1(*form_); }
    bool timer1Running() const override { return form_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive(); }

    void choose(std::string_view item) override {
        action(item)->trigger();
        windowtest::RunPendingCommands();
    }
    void pressCtrl(char letter) override {
        // When a dialog closes, a window manager activates the window again; the
        // offscreen platform leaves that to the driver. The window's own dialog,
        // closed but kept, would count as the window being active.
        form_->activateWindow();
        // Waiting runs the event loop until the activation arrives. A timeout is recorded as a
        // failure but does not stop the test here.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }))
            ADD_FAILURE() << "the window did not become active";
        // Qt's letter keys have the codes of the capitals, so the letter must be upper case: 'C'
        // is 0x43, which is Qt::Key_C.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(letter), Qt::ControlModifier);
        windowtest::RunPendingCommands();
    }
    std::u16string menuCaption(std::string_view entry) const override { return action(entry)->text().toStdU16String(); }
    bool menuChecked(std::string_view item) const override { return action(item)->isChecked(); }
    bool menuEnabled(std::string_view entry) const override { return action(entry)->isEnabled(); }
    // A closed form is only hidden; the object lives as long as the driver, so its state can still
    // be read.
    bool ended() const override { return !form_->isVisible(); }

    std::u16string windowCaption() const override { return form_->windowTitle().toStdU16String(); }
    std::u16string caption(std::string_view key) const override {
        return widget<QPushButton>(key)->text().toStdU16String();
    }
    bool enabled(std::string_view control) const override { return widget<QWidget>(control)->isEnabled(); }
    std::u16string toolTip(std::string_view key) const override {
        return widget<QPushButton>(key)->toolTip().toStdU16String();
    }
    // Asks for the name assistive tools are given, which for a button falls back to its text when
    // no name was set. The result is never nullopt here: a control without a name gives an empty
    // string.
    std::optional<std::u16string> accessibleName(std::string_view control) const override {
        return QAccessible::queryAccessibleInterface(widget<QWidget>(control))
            ->text(QAccessible::Name)
            .toStdU16String();
    }
    PixelRect geometry(std::string_view control) const override {
        QWidget* shown = widget<QWidget>(control);
        // geometry() is relative to the parent, so it is a position in the client area only for
        // direct children of the central widget.
        if (shown->parentWidget() != form_->centralWidget()) ADD_FAILURE() << control << " is not in the client area";
        return InDevicePixels(shown->geometry(), form_->devicePixelRatioF());
    }
    PixelRect clientArea() const override {
        return InDevicePixels(QRect(QPoint(), form_->centralWidget()->size()), form_->devicePixelRatioF());
    }
    int dpi() const override { return static_cast<int>(std::lround(kBaseDpi * form_->devicePixelRatioF())); }
    void moveToDpi(int dpi) override {
        // If no screen has this dpi the window stays where it is, so a test that depends on the
        // move should check dpi() afterwards.
        for (QScreen* screen : QGuiApplication::screens())
            if (std::lround(kBaseDpi * screen->devicePixelRatio()) == dpi) form_->setScreen(screen);
        QCoreApplication::processEvents();
    }

    // Hands over the boxes and leaves the list empty, so each box is reported once.
    std::vector<ShownBox> takeBoxes() override { return std::exchange(boxes_, {}); }
    // The choice holds for every later colour dialog until it is replaced; nullopt, also the
    // initial value, cancels them.
    void answerColorDialogs(std::optional<Rgb> choice) override { colourChoice_ = choice; }
    int colorDialogsOpened() const override { return colorDialogsOpened_; }
    bool colorDialogsModalToForm() const override { return colorDialogsModal_; }
    Rgb displayColour() const override { return ToRgb(t1()->palette().color(QPalette::Text)); }
    Rgb windowTextColour() const override { return ToRgb(form_->palette().color(QPalette::Text)); }

    std::string focus() const override {
        const QWidget* focused = QApplication::focusWidget();
        // Focus in another window, such as a dialog, counts as none, because isAncestorOf() is
        // true only within one window.
        return focused && form_->isAncestorOf(focused) ? focused->objectName().toStdString() : "";
    }
    void setFocus(std::string_view control) override { widget<QWidget>(control)->setFocus(Qt::OtherFocusReason); }
    void tab(bool backwards) override {
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    void pressFocused(FocusedKey key) override {
        switch (key) {
        case FocusedKey::Space: return QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        case FocusedKey::Enter: return QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        case FocusedKey::Escape: return QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }

private:
    template <class Widget>
    Widget* widget(std::string_view name) const {
        // The type must match as well as the name. The length is passed because a string_view need
        // not end in a null.
        auto* found = form_->findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!found) throw std::invalid_argument("Form1 has no control " + std::string(name));
        return found;
    }
    QAction* action(std::string_view name) const {
        auto* found = form_->findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!found) throw std::invalid_argument("Form1 has no menu entry " + std::string(name));
        return found;
    }
    QLineEdit* t1() const { return widget<QLineEdit>("T1"); }

    // Reads all it needs from a dialog before closing it, and closes it on every path: the call
    // that opened a modal dialog does not return until then.
    void answer(QWidget& dialog) {
        const bool modalToForm = dialog.isModal() && dialog.parentWidget() == form_.get();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const BoxIcon icon = box->icon() == QMessageBox::NoIcon    ? BoxIcon::None
                                 : box->icon() == QMessageBox::Warning ? BoxIcon::Exclamation
                                                                       : BoxIcon::Other;
            // The fourth value is true only when OK is the box's sole standard button.
            boxes_.push_back({box->windowTitle().toStdU16String(), box->text().toStdU16String(), icon,
                              box->standardButtons() == QMessageBox::Ok, modalToForm});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->close();
        } else if (auto* chooser = qobject_cast<QColorDialog*>(&dialog)) {
            ++colorDialogsOpened_;
            // One dialog that is not modal to the form makes this false for good. It is also true
            // before any dialog has opened, so it means something only together with
            // colorDialogsOpened().
            colorDialogsModal_ = colorDialogsModal_ && modalToForm;
            if (colourChoice_) {
                // Set before accept(), which takes the current colour as the one selected.
                chooser->setCurrentColor(QColor(colourChoice_->red, colourChoice_->green, colourChoice_->blue));
                chooser->accept();
            } else {
                chooser->reject();
            }
        } else {
            ADD_FAILURE() << "an unexpected dialog opened: " << dialog.metaObject()->className();
            dialog.close();
        }
    }

    // Members are built in this order and destroyed in reverse, so the form exists before the
    // answerer that is given it and outlives it.
    std::unique_ptr<ui::Form1> form_;
    windowtest::ModalAnswerer answerer_;
    // Read after form_ is built, so beeps while the form starts are not counted. If 7 were heard
    // by then and 9 later, beeps() gives 2.
    const int beepsBefore_ = beepsHeard;
    std::vector<ShownBox> boxes_;
    std::optional<Rgb> colourChoice_;
    int colorDialogsOpened_ = 0;
    bool colorDialogsModal_ = true;
};

}  // namespace

std::unique_ptr<WindowDriver> StartForm1() { return std::make_unique<QtDriver>(); }

}  // namespace windowsuite

// The window's beep, in place of the sound (ui/qt/beep.cpp): each one counted.
void ui::Beep() { ++windowsuite::beepsHeard; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Must come before the QApplication, which loads the platform plugin as it is constructed. A
    // platform already set in the environment is kept, and the screens are then that platform's
    // own.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" CALC_QT_SCREENS));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
