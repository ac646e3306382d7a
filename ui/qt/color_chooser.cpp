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
    // One dialog for every opening: a dialog made and thrown away at each one left
    // a few kilobytes behind each time.
    if (!dialog_) dialog_ = new QColorDialog(&owner_);
    dialog_->setCurrentColor(start);
    if (dialog_->exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog_->selectedColor();
    return Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue())};
}

}  // namespace ui
