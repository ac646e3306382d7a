#include "json_text.h"

#include <array>

#include "support/utf8.h"

namespace replay {

namespace {

// Written as it is; every other ASCII character is escaped. A table, as the
// test runs for nearly every character the replay writes.
constexpr auto kPlainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0x20; c < 0x7F; ++c) plain[c] = c != u'"' && c != u'\\';
    return plain;
}();
constexpr bool IsPlain(char16_t c) { return c < kPlainAscii.size() && kPlainAscii[c]; }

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
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (IsPlain(c)) {
            *out++ = static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            out = WriteEscaped(out, c);
            ++i;
        } else {
            out = calc::WriteUtf8(out, calc::NextCodePoint(text, i));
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
