#pragma once
// A key of Form1: a push button that Enter presses as Space does, and that a key
// lying beyond the client area (the scientific keys in the standard view) leaves
// the Tab order and is reported to screen readers as off screen. It stays enabled
// and shown, as every key does.

#include <QPushButton>
#include <array>

namespace ui {

class KeyButton final : public QPushButton {
    Q_OBJECT

public:
    KeyButton(const QString& caption, QWidget* parent);

    bool inView() const { return inView_; }
    void setInView(bool inView);

    // The corners, by Qt::Corner, where the key meets its neighbours: drawn square
    // there, so that no gap of a rounded corner shows where keys meet.
    void setSquareCorners(const std::array<bool, 4>& square);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool inView_ = true;
    std::array<bool, 4> squareCorners_{};
};

}  // namespace ui
