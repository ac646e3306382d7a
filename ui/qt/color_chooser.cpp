#include "ui/qt/color_chooser.h"

#include <QColorDialog>
#include <QWidget>

namespace ui {

ColorChooser::ColorChooser(QWidget& owner) : QObject(&owner), owner_(owner) {
    setObjectName(QStringLiteral("CommonDialog1"));
}

void ColorChooser::ShowColor() {
    const QColor chosen = QColorDialog::getColor(Color(), &owner_);
    if (chosen.isValid()) confirmed_ = chosen;
}

QColor ColorChooser::Color() const { return confirmed_.value_or(owner_.palette().color(QPalette::Text)); }

}  // namespace ui
