#include "tests/engine/engine_test_support.h"

#include "engine/conversions.h"

namespace calc {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool pair =
            c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
        if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The fixtures are our own, so well-formed UTF-8 is assumed.
std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) c = c << 6 | (text[i + k] & 0x3F);
        i += length;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << "message \"" << ToUtf8(message.text) << "\" \"" << ToUtf8(message.title) << "\" "
         << static_cast<int>(message.style);
}

bool operator==(const CalcState& a, const CalcState& b) {
    return a.Display == b.Display && a.First_value == b.First_value && a.Second_value == b.Second_value &&
           a.Op_value == b.Op_value && a.Op_pending == b.Op_pending && a.Dot_state == b.Dot_state &&
           a.Div_message == b.Div_message;
}

void PrintTo(const CalcState& s, std::ostream* out) {
    *out << "{display=\"" << ToUtf8(s.Display) << "\" first=" << ToUtf8(CurrencyToText(s.First_value))
         << " second=" << ToUtf8(CurrencyToText(s.Second_value)) << " op_value=\"" << ToUtf8(s.Op_value)
         << "\" op_pending=\"" << ToUtf8(s.Op_pending) << "\" dot_state=\"" << ToUtf8(s.Dot_state)
         << "\" div_message=\"" << ToUtf8(s.Div_message) << "\"}";
}

void PrintTo(Currency value, std::ostream* out) { *out << ToUtf8(CurrencyToText(value)); }

}  // namespace calc
