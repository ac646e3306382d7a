#include "ui/qt/program_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/qt/program_icon_pixels.h"

namespace ui {

QIcon ProgramIcon() {
    QIcon icon;
    for (const icon_pixels::Size& size : icon_pixels::kSizes) {
        // The pixels stay where the program keeps them; the pixmap takes its own copy.
        const QImage image(reinterpret_cast<const uchar*>(size.argb), size.pixels, size.pixels,
                           static_cast<qsizetype>(size.pixels) * qsizetype{sizeof *size.argb},
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace ui
