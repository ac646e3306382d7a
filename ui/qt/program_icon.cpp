#include "ui/qt/program_icon.h"

#include <QSize>
#include <QString>
#include <array>

namespace ui {

QIcon ProgramIcon() {
    static constexpr std::array kSizes{CALC_WINDOW_ICON_SIZES};  // from the build, smallest first
    QIcon icon;
    for (const int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/icon.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace ui
