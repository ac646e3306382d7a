#include "ui/qt/key_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace ui {

namespace {

// What a screen reader learns of a key: a button, off screen while out of view,
// whose press action returns at once, the click following from the event loop as
// a mouse click would, so that a message box it opens blocks nobody's call.
class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(KeyButton& key) : QAccessibleWidget(&key, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = key().isDown();
        state.offscreen = !key().inView();
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        if (key().isEnabled()) key().animateClick();
    }

private:
    KeyButton& key() const { return *static_cast<KeyButton*>(widget()); }
};

QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1StringView(KeyButton::staticMetaObject.className())) return nullptr;
    return new KeyAccessible(*static_cast<KeyButton*>(object));
}

// Enter and Return press a key the way Space does.
bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

QKeyEvent AsSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "), event.isAutoRepeat());
}

}  // namespace

KeyButton::KeyButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(KeyAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
}

void KeyButton::setInView(bool inView) {
    if (inView == inView_) return;
    inView_ = inView;
    setFocusPolicy(inView ? Qt::StrongFocus : Qt::NoFocus);
    QAccessible::State changed;
    changed.offscreen = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void KeyButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

}  // namespace ui
