#pragma once
// CommonDialog1: a modal colour chooser that remembers the last confirmed colour.
// The dialog itself is made only when the user asks for it.

#include <QColor>
#include <QObject>
#include <optional>

class QWidget;

namespace ui {

class ColorChooser final : public QObject {
    Q_OBJECT

public:
    explicit ColorChooser(QWidget& owner);

    // Returns when the user has closed the dialog; a cancel keeps the colour.
    void ShowColor();
    // Until the first confirmed choice: the owner's text colour, so the display
    // stays readable under any theme.
    QColor Color() const;

private:
    QWidget& owner_;
    std::optional<QColor> confirmed_;
};

}  // namespace ui
