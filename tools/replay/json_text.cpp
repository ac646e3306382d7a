#include "json_text.h"

#include <array>

namespace replay {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Written as it is; every other ASCII character is escaped. A table, as the
// test runs for nearly every character the replay writes.
constexpr auto kPlainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0x20; c < 0x7F; ++c) plain[c] = c != u'"' && c != u'\\';
    return plain;
}();
constexpr bool IsPlain(char16_t c) { return c < kPlainAscii.size() && kPlainAscii[c]; }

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

// The text from its first character that is not plain ASCII on.
char* WriteRest(char* out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    return out;
}

}  // namespace

char* WriteJsonString(char* out, std::u16string_view text) {
    *out++ = '"';
    // Engine texts are almost always plain ASCII: narrow them in a loop of their
    // own, and leave the rest, if any, to the general one.
    std::size_t i = 0;
    for (; i < text.size() && IsPlain(text[i]); ++i) out[i] = static_cast<char>(text[i]);
    out += i;
    if (i < text.size()) out = WriteRest(out, text.substr(i));
    *out++ = '"';
    return out;
}

}  // namespace replay
