/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, joining surrogate pairs on the
 * way out and splitting them on the way in.
 */
#include "support/utf8.h"

namespace calc {

std::string ToUtf8(std::u16string_view text) {
    std::string out(text.size() * 3, '\0');  // a UTF-16 unit takes at most 3 bytes
    char* end = out.data();
    for (std::size_t i = 0; i < text.size();) end = WriteUtf8(end, NextCodePoint(text, i));
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) c = c << 6 | (text[i + k] & 0x3F);
        i += length;
        // U+1F600 leaves 0xF600 after the subtraction, which splits into 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace calc
