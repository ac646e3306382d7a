#pragma once
// What the window tests share: a started calculator window, keys clicked by
// caption, the engine state as readable text, and answers to the modal dialogs
// that the window opens (each dialog runs its own event loop, so the answer has
// to come from inside it).

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/calc_state.h"
#include "support/recording_messages.h"
#include "ui/qt/form1.h"

class QAction;
class QPushButton;

namespace windowtest {

// A new window, shown and active, with the keyboard focus where start-up put it.
std::unique_ptr<ui::Form1> StartForm1();

QPushButton* KeyWithCaption(ui::Form1& form, const QString& caption);
// One mouse click on each key, in order.
void ClickKeys(ui::Form1& form, const QStringList& captions);
QAction* MenuItem(ui::Form1& form, const char* name);
// Chooses a menu item, as a click on it does, and runs what that started: the
// commands that open a box run from the event loop, after the click.
void Choose(ui::Form1& form, const char* item);
// Runs the commands that a click or a shortcut has left to the event loop.
void RunPendingCommands();
// One tick of Timer1, running or not, as its clock gives it, without waiting for the clock.
void TickTimer1(ui::Form1& form);
QString DisplayText(ui::Form1& form);

// Every member, so that a comparison names the one that differs.
QString StateText(const calc::CalcState& state);

// While it lives, hands every modal dialog that opens to `answer`, which must close it.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget&)> answer);

private:
    QTimer poll_;
};

struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modalToForm;
};

// Closes each message box with its OK button and keeps what it showed.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(const ui::Form1& form);
    const QList<ShownMessage>& shown() const { return shown_; }

private:
    QList<ShownMessage> shown_;
    ModalAnswerer answerer_;
};

// The boxes the engine asked for, one "title|text|icon" each, icon as "none" or "warning".
QStringList Summaries(const std::vector<calc::ShownMessage>& messages);

// Answers each colour dialog: confirms `choice`, or cancels when there is none.
class ColorDialogAnswerer {
public:
    explicit ColorDialogAnswerer(std::optional<QColor> choice);

private:
    ModalAnswerer answerer_;
};

}  // namespace windowtest
