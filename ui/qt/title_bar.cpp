#include "ui/qt/title_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ui {

namespace {

// Logical pixels, as a desktop's small caption: a 16 px icon and buttons.
constexpr int kIconSize = 16;
constexpr int kPadding = 3;
constexpr int kMinimumHeight = 22;
// The side of a button's glyph, in logical pixels, and the least contrast of the
// bar's text and glyphs with the bar that keeps them readable (WCAG AA).
constexpr int kGlyphSide = 8;
constexpr double kLeastContrast = 4.5;

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double first = RelativeLuminance(one), second = RelativeLuminance(other);
    const auto [darker, lighter] = std::minmax(first, second);
    return (lighter + 0.05) / (darker + 0.05);
}

enum class Glyph { Minimise, Close };

// A button of the bar, its glyph drawn in whole device pixels at any scale in the
// bar's ink: a style's icons are pictures of their own colours, scaled.
class CaptionButton final : public QToolButton {
public:
    CaptionButton(QWidget& bar, Glyph glyph, const char* name, std::function<QColor()> ink)
        : QToolButton(&bar), glyph_(glyph), ink_(std::move(ink)) {
        setObjectName(QLatin1StringView(name));
        setAutoRaise(true);
        // The keyboard has the menus' Exit and the desktop's own keys; the bar takes no focus.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        const int side = std::max(5, int(std::lround(kGlyphSide * ratio)));
        const int stroke = std::max(1, int(std::lround(ratio)));
        const QPoint origin = (QPointF(width() * ratio - side, height() * ratio - side) / 2).toPoint();
        const QColor ink = ink_();
        if (glyph_ == Glyph::Minimise) {
            painter.fillRect(QRect(origin.x(), origin.y() + side - stroke, side, stroke), ink);
            return;
        }
        // Two diagonals of squares, one device pixel apart, cross in the middle.
        const int steps = side - stroke + 1;
        for (int i = 0; i < steps; ++i) {
            painter.fillRect(QRect(origin + QPoint(i, i), QSize(stroke, stroke)), ink);
            painter.fillRect(QRect(origin + QPoint(steps - 1 - i, i), QSize(stroke, stroke)), ink);
        }
    }

private:
    Glyph glyph_;
    std::function<QColor()> ink_;
};

}  // namespace

TitleBar::TitleBar(QMainWindow& window)
    : QWidget(&window),
      window_(window),
      minimise_(new CaptionButton(*this, Glyph::Minimise, "minimise", [this] { return inkColour(); })),
      close_(new CaptionButton(*this, Glyph::Close, "close", [this] { return inkColour(); })),
      windowMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("titleBar"));
    connect(minimise_, &QToolButton::clicked, &window_, &QWidget::showMinimized);
    // As the frame's own close button: the window closes, and the program ends with it.
    connect(close_, &QToolButton::clicked, &window_, &QWidget::close);
    connect(&window_, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    connect(&window_, &QWidget::windowIconChanged, this, qOverload<>(&QWidget::update));

    // What the frame's own menu offers of a window of fixed size. A Wayland window
    // moves only while a button is held, which a press on the bar does.
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    windowMenu_->addAction(QStringLiteral("Minimize"), &window_, &QWidget::showMinimized)
        ->setObjectName(QStringLiteral("minimise"));
    windowMenu_->addSeparator();
    windowMenu_->addAction(QStringLiteral("Close"), &window_, &QWidget::close)->setObjectName(QStringLiteral("close"));

    const int height = std::max(kMinimumHeight, fontMetrics().height() + 2 * kPadding);
    // The menu bar and the client area start below the bar, at their own sizes.
    QMargins margins = window_.contentsMargins();
    margins.setTop(margins.top() + height);
    window_.setContentsMargins(margins);
    setGeometry(0, 0, window_.width(), height);
    window_.installEventFilter(this);
}

QString TitleBar::shownCaption() const {
    // Elided at the caption's logical end: the brand, which comes first, stays.
    return fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, captionRect().width());
}

QColor TitleBar::barColour() const {
    return palette().color(window_.isActiveWindow() ? QPalette::Highlight : QPalette::Mid);
}

// The palette's own text colour for the bar where it reads well enough on it, else
// the first of the palette's other text colours that does, else black or white.
QColor TitleBar::inkColour() const {
    const QColor bar = barColour();
    const QPalette::ColorRole own = window_.isActiveWindow() ? QPalette::HighlightedText : QPalette::Window;
    for (const QPalette::ColorRole role : {own, QPalette::WindowText, QPalette::Window, QPalette::HighlightedText})
        if (Contrast(palette().color(role), bar) >= kLeastContrast) return palette().color(role);
    const QColor black(Qt::black), white(Qt::white);
    return Contrast(black, bar) >= Contrast(white, bar) ? black : white;
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Resize)
            resize(window_.width(), height());
        else if (event->type() == QEvent::ActivationChange) {
            update();
            minimise_->update();
            close_->update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect TitleBar::iconRect() const { return QRect(kPadding, (height() - kIconSize) / 2, kIconSize, kIconSize); }

QRect TitleBar::captionRect() const {
    const int left = kPadding + kIconSize + kPadding;
    return QRect(left, 0, std::max(0, minimise_->x() - kPadding - left), height());
}

void TitleBar::resizeEvent(QResizeEvent*) {
    const int side = height() - 2 * kPadding + 2;
    const int top = (height() - side) / 2;
    close_->setGeometry(width() - kPadding - side, top, side, side);
    minimise_->setGeometry(close_->x() - side, top, side, side);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), barColour());
    const QPixmap icon = window_.windowIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    painter.drawPixmap(iconRect(), icon);
    painter.setPen(inkColour());
    painter.drawText(captionRect(), Qt::AlignVCenter | Qt::AlignLeft, shownCaption());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && iconRect().contains(at)))
        return openWindowMenu(event->button() == Qt::RightButton ? at : iconRect().bottomLeft() + QPoint(0, 1));
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (QWindow* handle = window_.windowHandle()) handle->startSystemMove();
}

// Wayland's own request for the compositor's window menu is out of a Qt program's
// reach, so the bar opens a menu of its own, as every compositor then shows it.
void TitleBar::openWindowMenu(QPoint at) { windowMenu_->popup(mapToGlobal(at)); }

}  // namespace ui
