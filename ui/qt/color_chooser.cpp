/*
 * Wraps Qt's modal colour dialog, turning an optional Rgb into its starting QColor and the answer
 * back into an Rgb.
 */
#include "ui/qt/color_chooser.h"

#include <QColorDialog>
#include <QWidget>

namespace ui {

ColorChooser::ColorChooser(QWidget& owner) : QObject(&owner), owner_(owner) {
    setObjectName(QStringLiteral("CommonDialog1"));
}

std::optional<Rgb> ColorChooser::ShowColor(std::optional<Rgb> current) {
    const QColor start =
        current ? QColor(current->red, current->green, current->blue) : owner_.palette().color(QPalette::Text);
    const QColor chosen = QColorDialog::getColor(start, &owner_);
    // Cancelling yields an invalid QColor, whose channels would read as black.
    if (!chosen.isValid()) return std::nullopt;
    // Channels are ints from 0 to 255, so the casts lose nothing.
    return Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue())};
}

}  // namespace ui
