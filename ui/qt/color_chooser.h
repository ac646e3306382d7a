#pragma once
// CommonDialog1: the modal colour chooser, one dialog that the window keeps for its
// whole life once the user first asks for it; the presenter remembers what was
// confirmed.

#include <QObject>
#include <optional>

#include "ui/colour.h"

class QColorDialog;
class QWidget;

namespace ui {

class ColorChooser final : public QObject {
    Q_OBJECT

public:
    explicit ColorChooser(QWidget& owner);

    // Opens on `current`, or on the owner's text colour, so that the choice starts
    // from what the display shows under any theme. Returns when the user has closed
    // the dialog: the confirmed colour, nothing on cancel.
    std::optional<Rgb> ShowColor(std::optional<Rgb> current);

private:
    QWidget& owner_;
    // Made at the first opening, not at start-up; a child of the owner.
    QColorDialog* dialog_ = nullptr;
};

}  // namespace ui
