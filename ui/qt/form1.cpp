#include "ui/qt/form1.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "ui/brand.h"
#include "ui/placement.h"
#include "ui/qt/beep.h"
#include "ui/qt/color_chooser.h"
#include "ui/qt/display_box.h"
#include "ui/qt/key_button.h"
#include "ui/qt/key_masks.h"
#include "ui/qt/key_sequence.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/message_box.h"
#include "ui/qt/pixels.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_text.h"

namespace ui {

namespace {

constexpr Qt::WindowFlags kFixedSingleBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint;

// DejaVu Sans has the Persian glyphs and ships in fonts-dejavu-core.
constexpr std::string_view kFontFamily = "DejaVu Sans";

}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent, kFixedSingleBorder), timer1_(new QTimer(this)), commonDialog1_(new ColorChooser(*this)) {
    createControls();
    createMenus();
    presenter_.start();
    placeOnScreen();
}

void Form1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(kWindowCaption));
    setWindowIcon(ProgramIcon());

    client_ = new QWidget(this);
    setCentralWidget(client_);
    // The controls' own fonts; the menus keep the desktop's.
    QFont keyFont(ToQString(kFontFamily));
    keyFont.setPointSizeF(kKeyPointSize);
    client_->setFont(keyFont);
    client_->setFixedSize(ToPixels(kClientWidthWhenCreated), ToPixels(kClientHeight));
    // The window is exactly its client area and the menu bar: the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Made before the other controls, so that those are drawn over them.
    for (const FrameControl& frame : kFrameControls) {
        auto* outline = new QFrame(client_);
        outline->setObjectName(ToQString(frame.name));
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);  // plain: in the window-text colour
        outline->setGeometry(ToPixels(frame.rect));
        outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only the line is the outline's own: a repaint of a control inside it
        // then leaves the outline alone.
        const QRect inside = outline->rect().adjusted(outline->lineWidth(), outline->lineWidth(), -outline->lineWidth(),
                                                      -outline->lineWidth());
        outline->setMask(QRegion(outline->rect()) - QRegion(inside));
    }

    // Qt runs the focus through the controls in the order they are made: the
    // display first, then the keys in their focus order.
    t1_ = new DisplayBox(client_);
    t1_->setObjectName(QStringLiteral("T1"));
    t1_->setGeometry(ToPixels(kDisplayRect));
    QFont displayFont = keyFont;
    displayFont.setPointSizeF(kDisplayPointSize);
    t1_->setFont(displayFont);
    t1_->setFocus();
    connect(t1_, &DisplayBox::characterTyped, this,
            [this](QChar character) { presenter_.typeIntoDisplay(character.unicode()); });

    std::vector<KeyButton*> made;  // bottom to top
    for (const std::size_t row : kKeyRowsInFocusOrder) {
        const KeyControl& control = kKeyControls[row];
        auto* button = new KeyButton(ToQString(Caption(control)), client_);
        button->setObjectName(ToQString(control.name));
        button->setGeometry(ToPixels(control.rect));
        if (control.key)
            connect(button, &QPushButton::clicked, this, [this, key = *control.key] { presenter_.pressKey(key); });
        else
            button->setEnabled(false);
        keys_[row] = button;
        made.push_back(button);
    }
    new KeyMasks(std::move(made), client_);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimer1IntervalMs);
    connect(timer1_, &QTimer::timeout, this, [this] { presenter_.tickTimer1(); });
}

void Form1::createMenus() {
    // A menu, then its items and separators up to the next menu; the table starts with a menu.
    for (std::size_t row = 0; row < kMenuEntries.size();) {
        QMenu* menu = menuBar()->addMenu(ToQString(kMenuEntries[row].caption));
        menu->setObjectName(ToQString(kMenuEntries[row].name));
        wireMenuEntry(row, *menu->menuAction());
        for (++row; row < kMenuEntries.size() && kMenuEntries[row].kind != MenuEntryKind::Menu; ++row) {
            const MenuEntry& entry = kMenuEntries[row];
            // A separator is a plain line: styles draw a separator's text as a section heading.
            wireMenuEntry(row, entry.kind == MenuEntryKind::Separator ? *menu->addSeparator()
                                                                      : *menu->addAction(ToQString(entry.caption)));
        }
    }
    SetUpMenuBar(*this);
}

void Form1::wireMenuEntry(std::size_t row, QAction& action) {
    const MenuEntry& entry = kMenuEntries[row];
    action.setObjectName(ToQString(entry.name));
    action.setCheckable(entry.checkable);
    if (!entry.shortcut.empty()) {
        const QKeySequence shortcut = ToKeySequence(entry.shortcut);
        action.setShortcut(shortcut);
        t1_->reserveShortcut(shortcut);
    }
    // A command that opens a modal box runs from the event loop, once the event that
    // chose it is done: whoever chose it, a screen reader's action call too, gets its
    // answer at once instead of when the box is closed. The steps stay those of a click.
    if (entry.command != MenuCommand::None)
        connect(
            &action, &QAction::triggered, this, [this, command = entry.command] { presenter_.choose(command); },
            entry.opensModalBox ? Qt::QueuedConnection : Qt::DirectConnection);
    menuEntries_[row] = &action;
}

void Form1::placeOnScreen() {
    // The window's own corner, frame excluded, lies the menu bar above the client
    // area's. Placed by that corner, the window keeps it where the window system
    // honours a position (X11); Wayland places every window itself.
    const QRect window(QPoint(ToPixels(kClientLeftWhenCreated), ToPixels(kClientTopWhenCreated)) - client_->pos(),
                       size());
    // On a small screen, or at a large scale, it moves just enough to fit. The
    // frame is the window system's and unknown before the window is shown.
    setGeometry(ToQRect(ClampToWorkArea(ToPixelRect(window), ToPixelRect(screen()->availableGeometry()))));
}

void Form1::setOuterWidth(int twips) {
    client_->setFixedWidth(ToPixels(ClientWidth(twips)));
    // The window takes its new size now rather than at the next layout pass.
    layout()->activate();
}

void Form1::setDisplayWidth(int twips) { t1_->resize(ToPixels(twips), t1_->height()); }

void Form1::setDisplayHeight(int twips) { t1_->resize(t1_->width(), ToPixels(twips)); }

void Form1::setKeyReachable(KeyRef key, bool reachable) { keys_[key.index]->setInView(reachable); }

std::optional<KeyRef> Form1::focusedKey() const {
    const auto key = std::ranges::find(keys_, focusWidget());
    if (key == keys_.end()) return std::nullopt;
    return KeyRef(static_cast<std::size_t>(key - keys_.begin()));
}

void Form1::focusDisplay() { t1_->setFocus(); }

void Form1::setMenuChecked(MenuRef entry, bool checked) { menuEntry(entry)->setChecked(checked); }

void Form1::setMenuEnabled(MenuRef entry, bool enabled) { menuEntry(entry)->setEnabled(enabled); }

std::u16string Form1::menuCaption(MenuRef entry) const { return menuEntry(entry)->text().toStdU16String(); }

// Qt takes no language with a widget's text.
void Form1::setMenuCaption(MenuRef entry, std::u16string_view caption, Language /*language*/) {
    menuEntry(entry)->setText(ToQString(caption));
}

void Form1::setToolTip(KeyRef key, std::u16string_view text, Language /*language*/) {
    keys_[key.index]->setToolTip(ToQString(text));
}

void Form1::setKeyAccessibleName(KeyRef key, std::u16string_view name) {
    keys_[key.index]->setAccessibleName(ToQString(name));
}

void Form1::setDisplayAccessibleName(std::u16string_view name) { t1_->setAccessibleName(ToQString(name)); }

// Nothing to show: Qt takes no language with a widget, and the boxes' buttons are Qt's own.
void Form1::showLanguage(Language /*language*/) {}

void Form1::showDisplayText(std::u16string_view text) { t1_->showText(ToQString(text)); }

void Form1::setDisplayColour(Rgb colour) {
    const QColor shown(colour.red, colour.green, colour.blue);
    QPalette colours = t1_->palette();
    // A new palette repaints the whole line edit; most changes keep the colour.
    // The display is never disabled, so only the other two groups show.
    const auto keeps = [&](QPalette::ColorGroup group) { return colours.color(group, QPalette::Text) == shown; };
    if (keeps(QPalette::Active) && keeps(QPalette::Inactive)) return;
    colours.setColor(QPalette::Text, shown);
    t1_->setPalette(colours);
}

void Form1::beep() { Beep(); }

void Form1::setTimer1Running(bool running) {
    if (running)
        timer1_->start();
    else
        timer1_->stop();
}

void Form1::showMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style,
                        std::optional<Language> /*language*/) {
    ShowModalMessage(*this, text, title, style);
}

std::optional<Rgb> Form1::chooseColour(std::optional<Rgb> current) { return commonDialog1_->ShowColor(current); }

void Form1::endProgram() { QMainWindow::close(); }

}  // namespace ui
