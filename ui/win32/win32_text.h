#pragma once
// The tables hold UTF-16 texts as char16_t and captions as UTF-8; Windows takes
// wchar_t, which is UTF-16 there too.

#include <string>
#include <string_view>

namespace ui::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// Captions and names are ASCII except where a table says otherwise.
std::wstring Wide(std::string_view utf8);

inline std::u16string_view U16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace ui::win32
