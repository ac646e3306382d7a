/*
 * Starts the calculator window and drives it as a user would, then turns what it shows into text
 * that tests can compare. Keys are found by caption and clicked, while menu items are found by
 * object name and triggered, after which the queued commands are run by hand. Modal dialogs block
 * the step that opens them, so an answerer must exist before that step: its timer fires inside the
 * dialog's own loop. The message box and colour dialog answerers build on this timer and close a
 * dialog of the wrong kind with a warning.
 */
#include "tests/qt/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/controls.h"
#include "ui/qt/qt_text.h"

namespace windowtest {

namespace {

// The parent must be the form itself; a dialog parented to one of the form's children does not
// count.
bool ModalToForm(const QWidget& dialog, const ui::Form1& form) {
    return dialog.isModal() && dialog.parentWidget() == &form;
}

// Left open, the dialog would keep its event loop running and the test would hang instead of
// failing.
void CloseUnanswered(QWidget& dialog) {
    qWarning("an unexpected %s was closed unanswered", dialog.metaObject()->className());
    dialog.close();
}

}  // namespace

std::unique_ptr<ui::Form1> StartForm1() {
    auto form = std::make_unique<ui::Form1>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
    return form;
}

QPushButton* KeyWithCaption(ui::Form1& form, const QString& caption) {
    // The caption is matched against the control table, not against the buttons, and the first
    // match gives the object name to search for. An unknown caption gives null.
    for (const ui::KeyControl& control : ui::kKeyControls)
        if (ui::ToQString(ui::Caption(control)) == caption)
            return form.findChild<QPushButton*>(ui::ToQString(control.name));
    return nullptr;
}

void ClickKeys(ui::Form1& form, const QStringList& captions) {
    for (const QString& caption : captions) {
        QPushButton* key = KeyWithCaption(form, caption);
        // Ends the whole test program, since a wrong caption is a mistake in the test and there is
        // no key to click.
        if (!key) qFatal("no key reads \"%s\"", qPrintable(caption));
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

QAction* MenuItem(ui::Form1& form, const char* name) { return form.findChild<QAction*>(QLatin1StringView(name)); }

void Choose(ui::Form1& form, const char* item) {
    MenuItem(form, item)->trigger();
    RunPendingCommands();
}

// Queued calls travel as MetaCall events, so they are delivered here for all receivers while other
// posted events, such as layout requests, stay queued.
void RunPendingCommands() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

void TickTimer1(ui::Form1& form) {
    // Invoked by name because timeout is a private signal that code outside QTimer cannot emit.
    // The timer's own running state is untouched.
    QMetaObject::invokeMethod(form.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout", Qt::DirectConnection);
}

QString DisplayText(ui::Form1& form) { return form.findChild<QLineEdit*>(QStringLiteral("T1"))->text(); }

QString StateText(const calc::CalcState& s) {
    return QStringLiteral(
               "Display=\"%1\" First_value=%2 Second_value=%3 Op_value=\"%4\" Op_pending=\"%5\" "
               "Dot_state=\"%6\" Div_message=\"%7\"")
        .arg(ui::ToQString(s.Display))
        .arg(s.First_value.ticks)
        .arg(s.Second_value.ticks)
        .arg(ui::ToQString(s.Op_value), ui::ToQString(s.Op_pending), ui::ToQString(s.Dot_state),
             ui::ToQString(s.Div_message));
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget&)> answer) {
    // A zero interval fires whenever the running event loop has no other events left, and that
    // includes a dialog's nested loop.
    poll_.setInterval(0);
    // The connection lives as long as poll_, so destroying the answerer ends it. An answer that
    // leaves its dialog open is called again with it on a later tick.
    QObject::connect(&poll_, &QTimer::timeout, [answer = std::move(answer)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) answer(*dialog);
    });
    poll_.start();
}

// The lambda keeps `this` and a reference to the form, so the form must outlive the answerer.
// shown_ is declared before answerer_ and so exists for as long as the timer can fire.
MessageBoxAnswerer::MessageBoxAnswerer(const ui::Form1& form)
    : answerer_([this, &form](QWidget& dialog) {
          auto* box = qobject_cast<QMessageBox*>(&dialog);
          if (!box) return CloseUnanswered(dialog);
          // Recorded before the click, which ends the box.
          shown_.append(
              {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), ModalToForm(*box, form)});
          if (QAbstractButton* ok = box->button(QMessageBox::Ok))
              QTest::mouseClick(ok, Qt::LeftButton);
          else
              box->close();
      }) {}

// Any style other than Exclamation is written as "none".
QStringList Summaries(const std::vector<calc::ShownMessage>& messages) {
    QStringList lines;
    for (const calc::ShownMessage& m : messages) {
        const bool warning = m.style == calc::MessageStyle::Exclamation;
        lines.append(ui::ToQString(m.title) + u'|' + ui::ToQString(m.text) +
                     (warning ? QStringLiteral("|warning") : QStringLiteral("|none")));
    }
    return lines;
}

ColorDialogAnswerer::ColorDialogAnswerer(std::optional<QColor> choice)
    : answerer_([choice](QWidget& dialog) {
          auto* chooser = qobject_cast<QColorDialog*>(&dialog);
          if (!chooser) return CloseUnanswered(dialog);
          if (choice) {
              // Set first, because accept() confirms whatever colour is current.
              chooser->setCurrentColor(*choice);
              chooser->accept();
          } else {
              chooser->reject();
          }
      }) {}

}  // namespace windowtest
