#include "ui/qt/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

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
