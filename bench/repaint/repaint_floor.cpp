// repaint-floor: the least a click on a digit key costs to show in a display. A bare window of the
// calculator's client area with a read-only line edit where its display is and one push button where its
// key "7" is, in the same fonts; a click on the button appends a "7" to the line edit's text.

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "bench/repaint/clicked_key.h"
#include "ui/qt/pixels.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(ui::ToPixels(ui::ClientWidth(ui::kOuterWidthAfterStartUp)), ui::ToPixels(ui::kClientHeight));
    QFont keyFont(QStringLiteral("DejaVu Sans"));
    keyFont.setPointSizeF(ui::kKeyPointSize);
    window.setFont(keyFont);

    auto* display = new QLineEdit(&window);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight);
    display->setFont(QFont(QStringLiteral("DejaVu Sans"), ui::kDisplayPointSize));
    display->setGeometry(ui::ToPixels(ui::kDisplayRect));

    const std::string_view caption = ui::Caption(repaint::kClickedKey);
    const QString digit = QString::fromLatin1(caption.data(), qsizetype(caption.size()));
    auto* key = new QPushButton(digit, &window);
    key->setGeometry(ui::ToPixels(repaint::kClickedKey.rect));
    QObject::connect(key, &QPushButton::clicked, display, [=] { display->setText(display->text() + digit); });

    window.show();
    return app.exec();
}
