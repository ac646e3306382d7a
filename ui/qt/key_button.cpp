#include "ui/qt/key_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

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

// A square of this many pixels at a corner holds the whole of a style's rounding.
constexpr int kCornerPixels = 3;

// Draws the corner of `drawn` that lies at the far ends of `right` and `bottom`
// square: each pixel of the corner's block takes the colour its row or column
// has just past the block, so the edges run straight into the corner.
void SquareCorner(QImage& drawn, bool right, bool bottom, int block) {
    const auto x = [&](int i) { return right ? drawn.width() - 1 - i : i; };
    const auto y = [&](int j) { return bottom ? drawn.height() - 1 - j : j; };
    for (int j = 0; j < block; ++j)
        for (int i = 0; i < block; ++i)
            drawn.setPixel(x(i), y(j), i >= j ? drawn.pixel(x(block), y(j)) : drawn.pixel(x(i), y(block)));
}

// What a key's drawing depends on, as the pixmap cache's key: written by one call,
// as the key is looked up at every paint of a key.
QString CacheKey(const QStyleOptionButton& option, QSize size, qreal ratio, int corners, const QPalette& palette) {
    char key[128];
    const int length = std::snprintf(key, sizeof key, "calc-key-%x-%x-%dx%d-%d-%x-%llx", uint(option.state),
                                     uint(option.features), size.width(), size.height(), int(std::lround(ratio * 1000)),
                                     corners, static_cast<unsigned long long>(palette.cacheKey()));
    return QString::fromLatin1(key, std::min<qsizetype>(length, sizeof key - 1));
}

bool IsRight(int corner) { return corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner; }
bool IsBottom(int corner) { return corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner; }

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

void KeyButton::setSquareCorners(const std::array<bool, 4>& square) {
    if (square == squareCorners_) return;
    squareCorners_ = square;
    update();
}

// The key's frame, its focus mark and its squared corners are drawn once for each
// size, state and set of squared corners, and each paint puts that picture down
// and the caption over it. At a scale such as 1.5 a style's one-pixel lines would
// fall between device pixels and show as two soft ones: there the frame is drawn
// at the largest whole scale below the screen's, onto the device pixel grid, and a
// key's right and bottom lines fall on the same device pixels as its neighbours'
// left and top ones.
void KeyButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const int whole = std::max(1, int(ratio));
    const QSize device(int(width() * ratio), int(height() * ratio));
    int squared = 0;
    for (int corner = 0; corner < 4; ++corner) squared |= int(squareCorners_[corner]) << corner;
    const QString key = CacheKey(option, device, ratio, squared, palette());
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        QImage drawn(device, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(whole);
        drawn.fill(Qt::transparent);
        {
            QPainter offscreen(&drawn);
            // The whole button as the style draws it, focus included, but no caption.
            QStyleOptionButton bare = option;
            bare.rect = QRect(QPoint(0, 0), device / whole);
            bare.text.clear();
            bare.icon = QIcon();
            style()->drawControl(QStyle::CE_PushButton, &bare, &offscreen, this);
        }
        for (int corner = 0; corner < 4; ++corner)
            if (squareCorners_[corner]) SquareCorner(drawn, IsRight(corner), IsBottom(corner), kCornerPixels * whole);
        drawn.setDevicePixelRatio(ratio);
        frame = QPixmap::fromImage(std::move(drawn));
        QPixmapCache::insert(key, frame);
    }

    QPainter painter(this);
    // The key's corner may lie between device pixels; the frame goes to the nearest one.
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    painter.translate((std::round(corner.x()) - corner.x()) / ratio, (std::round(corner.y()) - corner.y()) / ratio);
    painter.drawPixmap(QPointF(0, 0), frame);
    painter.resetTransform();
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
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
