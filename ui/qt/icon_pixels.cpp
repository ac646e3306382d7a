// calc-icon-pixels: writes the window icon's drawn PNGs as a C++ header of their
// pixels, so that the window takes its icon from memory at start: reading PNGs
// goes through Qt's image reader, which first looks through every image format
// plugin installed, before the window's first paint.
//
//   calc-icon-pixels OUTPUT.h SIZE:FILE.png...

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: calc-icon-pixels OUTPUT.h SIZE:FILE.png...\n");
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "calc-icon-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Made by calc-icon-pixels from data/icons: each size's pixels, premultiplied ARGB, row by row.\n"
           "#pragma once\n#include <cstdint>\n\nnamespace ui::icon_pixels {\n\n"
           "struct Size {\n    int pixels;\n    const std::uint32_t* argb;\n};\n\n";
    QStringList sizes;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const int pixels = argument.section(QLatin1Char(':'), 0, 0).toInt();
        const QString file = argument.section(QLatin1Char(':'), 1);
        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != pixels || image.height() != pixels) {
            std::fprintf(stderr, "calc-icon-pixels: %s is not a %d px image\n", qPrintable(file), pixels);
            return 1;
        }
        const QString name = QStringLiteral("kIcon%1").arg(pixels);
        out << "inline constexpr std::uint32_t " << name << "[] = {";
        for (int y = 0; y < pixels; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < pixels; ++x) out << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
        }
        out << "\n};\n\n";
        sizes << QStringLiteral("{%1, %2}").arg(pixels).arg(name);
    }
    out << "// Smallest first.\ninline constexpr Size kSizes[] = {" << sizes.join(QStringLiteral(", ")) << "};\n\n"
        << "}  // namespace ui::icon_pixels\n";
    out.flush();
    return output.error() == QFile::NoError ? 0 : 1;
}
