#pragma once
// Engine texts are UTF-16; files, terminals and JSON want UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at text[i], stepping i past it. A lone surrogate,
// which UTF-8 cannot carry, reads as U+FFFD.
constexpr char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
    const char16_t c = text[i++];
    if (c < 0xD800 || c > 0xDFFF) return c;
    if (c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
        return 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i++] - 0xDC00);
    }
    return kReplacementCharacter;
}

// Writes the code point at out and returns the end of what it wrote.
constexpr char* WriteUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string ToUtf8(std::u16string_view text);

// Well-formed UTF-8 only: the texts come from our own fixtures.
std::u16string FromUtf8(std::string_view text);

}  // namespace calc
