/*
 * Converts UTF-8 in two calls, the first only measuring; with an explicit length no terminator is
 * counted, and empty input gives an empty string.
 */
#include "ui/win32/win32_text.h"

#include <windows.h>

namespace ui::win32 {

std::wstring Wide(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace ui::win32
