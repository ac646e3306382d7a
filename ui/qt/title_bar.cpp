#include "ui/qt/title_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

// Logical pixels, as a desktop's small caption: a 16 px icon and buttons.
constexpr int kIconSize = 16;
constexpr int kPadding = 3;
constexpr int kMinimumHeight = 22;

QToolButton* MakeButton(QWidget& bar, QStyle::StandardPixmap pixmap, const char* name) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(QLatin1StringView(name));
    button->setIcon(bar.style()->standardIcon(pixmap, nullptr, &bar));
    button->setAutoRaise(true);
    // The keyboard has the menus' Exit and the desktop's own keys; the bar takes no focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TitleBar::TitleBar(QMainWindow& window)
    : QWidget(&window),
      window_(window),
      minimise_(MakeButton(*this, QStyle::SP_TitleBarMinButton, "minimise")),
      close_(MakeButton(*this, QStyle::SP_TitleBarCloseButton, "close")) {
    setObjectName(QStringLiteral("titleBar"));
    connect(minimise_, &QToolButton::clicked, &window_, &QWidget::showMinimized);
    // As the frame's own close button: the window closes, and the program ends with it.
    connect(close_, &QToolButton::clicked, &window_, &QWidget::close);
    connect(&window_, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    connect(&window_, &QWidget::windowIconChanged, this, qOverload<>(&QWidget::update));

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

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Resize)
            resize(window_.width(), height());
        else if (event->type() == QEvent::ActivationChange)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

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
    const bool active = window_.isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    const QPixmap icon = window_.windowIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    painter.drawPixmap(QRect(kPadding, (height() - kIconSize) / 2, kIconSize, kIconSize), icon);
    painter.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::Window));
    painter.drawText(captionRect(), Qt::AlignVCenter | Qt::AlignLeft, shownCaption());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (QWindow* handle = window_.windowHandle()) handle->startSystemMove();
}

}  // namespace ui
