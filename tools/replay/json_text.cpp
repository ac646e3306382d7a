#include "json_text.h"

namespace replay {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Written as it is; every other ASCII character is escaped.
constexpr bool IsPlain(char16_t c) { return c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\'; }

char* WriteUtf8(char* out, char32_t c) {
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

char* WriteJsonString(char* out, std::u16string_view text) {
    *out++ = '"';
    // Engine texts are almost always printable ASCII: copy that run narrowed at once.
    std::size_t i = 0;
    while (i < text.size() && IsPlain(text[i])) ++i;
    for (std::size_t j = 0; j < i; ++j) out[j] = static_cast<char>(text[j]);
    out += i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsPlain(c)) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x80) {
            out = WriteEscaped(out, c);
        } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out = WriteUtf8(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out = WriteUtf8(out, kReplacement);
        } else {
            out = WriteUtf8(out, c);
        }
    }
    *out++ = '"';
    return out;
}

}  // namespace replay
