#pragma once
// A title bar the window draws itself, for the desktops that leave window frames to
// their programs: the program's icon, the whole caption (cut at its end where the
// bar is too narrow), a minimise and a close button, and no maximise button, as the
// window's size is fixed. A press on the bar moves the window; a right click on it,
// or a click on the icon, opens the window's menu. It sits above the menu bar; the
// client area keeps its size.

#include <QWidget>

class QMainWindow;
class QMenu;
class QToolButton;

namespace ui {

class TitleBar final : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QMainWindow& window);

    // The caption as the bar shows it at its present width.
    QString shownCaption() const;

    // The bar's colour, and that of the caption and the buttons' glyphs on it,
    // while the window is active or not.
    QColor barColour() const;
    QColor inkColour() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect iconRect() const;
    QRect captionRect() const;
    void openWindowMenu(QPoint at);

    QMainWindow& window_;
    QToolButton* minimise_;
    QToolButton* close_;
    QMenu* windowMenu_;
};

}  // namespace ui
