/*
 * Writes the part of a JSON string that WriteJsonString's inline loop leaves over, escaping ASCII
 * that is not plain and turning the rest into UTF-8.
 */
#include "json_text.h"

#include "support/utf8.h"

namespace replay {

namespace {

char* WriteEscaped(char* out, char16_t c) {
    constexpr char kHex[] = "0123456789abcdef";
    *out++ = '\\';
    if (c == u'"' || c == u'\\') {
        *out++ = static_cast<char>(c);
        return out;
    }
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4) *out++ = kHex[(c >> shift) & 0xF];
    return out;
}

}  // namespace

char* WriteJsonRest(char* out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (IsPlainJson(c)) {
            *out++ = static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            out = WriteEscaped(out, c);
            ++i;
        } else {
            // NextCodePoint moves i on itself, past both halves of a surrogate pair.
            out = calc::WriteUtf8(out, calc::NextCodePoint(text, i));
        }
    }
    return out;
}

}  // namespace replay
