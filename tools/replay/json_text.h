#pragma once
// Engine texts (UTF-16) written as JSON string literals in UTF-8.

#include <array>
#include <cstddef>
#include <string_view>

namespace replay {

// The most bytes WriteJsonString writes for a text of this many UTF-16 code units.
constexpr std::size_t JsonStringBound(std::size_t codeUnits) { return 2 + 6 * codeUnits; }

// Written as they are; every other ASCII character is escaped. A table, as the
// test runs for nearly every character the replay writes.
inline constexpr auto kPlainJsonAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0x20; c < 0x7F; ++c) plain[c] = c != u'"' && c != u'\\';
    return plain;
}();
constexpr bool IsPlainJson(char16_t c) { return c < kPlainJsonAscii.size() && kPlainJsonAscii[c]; }

// The text from its first character that is not plain ASCII on, without the quotes.
char* WriteJsonRest(char* out, std::u16string_view text);

// Writes the text in double quotes at out, escaping the quote, the backslash and
// control characters; returns the end of what it wrote. A lone surrogate, which
// UTF-8 cannot carry, is written as U+FFFD. Engine texts are almost always plain
// ASCII, and the replay writes four for each key: that loop is inline here.
inline char* WriteJsonString(char* out, std::u16string_view text) {
    *out++ = '"';
    std::size_t i = 0;
    for (; i < text.size() && IsPlainJson(text[i]); ++i) out[i] = static_cast<char>(text[i]);
    out += i;
    if (i < text.size()) out = WriteJsonRest(out, text.substr(i));
    *out++ = '"';
    return out;
}

}  // namespace replay
