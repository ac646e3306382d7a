#pragma once
// The engine keeps its texts in UTF-16 like QString, so they cross over unchanged.

#include <QString>
#include <string_view>

namespace ui {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

}  // namespace ui
