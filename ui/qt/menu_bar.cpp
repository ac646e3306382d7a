#include "ui/qt/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace ui {

namespace {

// A title is as tall as its caption, and texts of another script come in other
// faces of other heights. In a bar of fixed height a shorter title would leave
// its highlight, and the line the style draws under it, above the bar's bottom,
// and its menu would open below a gap; a taller one would be cut. Every title
// fills the bar instead.
class FilledTitles final : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem && widget && widget->minimumHeight() == widget->maximumHeight()) {
            const int margins =
                pixelMetric(PM_MenuBarVMargin, option, widget) + pixelMetric(PM_MenuBarPanelWidth, option, widget);
            result.setHeight(widget->maximumHeight() - 2 * margins);
        }
        return result;
    }

    // In the keyboard mode that Alt alone starts, the bar has the focus and the
    // title the next Down opens is chosen; styles such as Fusion highlight a title
    // only while its menu is open, which would leave that mode unseen. The chosen
    // title is drawn as an open one then.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem chosen = *item;
                chosen.state |= State_Sunken;
                return QProxyStyle::drawControl(element, &chosen, painter, widget);
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void SetUpMenuBar(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    // The bar keeps the height of its captions as created, or the window and
    // every control would move with the language.
    bar->setFixedHeight(bar->sizeHint().height());
    auto* style = new FilledTitles;
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { bar->setActiveAction(bar->actions().value(0)); });
}

}  // namespace ui
