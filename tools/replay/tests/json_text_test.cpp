// The replay's JSON strings: every engine text must come out as valid UTF-8 JSON,
// whatever the display holds (the Persian message, a banner, a cut surrogate pair).

#include "tools/replay/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// WriteJsonString is given no buffer size, so the room must be there beforehand. Even an empty
// text gets 2 bytes, for its quotes.
std::string Json(std::u16string_view text) {
    std::vector<char> buffer(replay::JsonStringBound(text.size()));
    char* end = replay::WriteJsonString(buffer.data(), text);
    return std::string(buffer.data(), end);
}

struct Row {
    const char* what;
    std::u16string_view text;
    std::string_view json;
};

// Texts with a NUL or a lone surrogate carry an explicit length; without it "1\0" "2" would end
// after the "1". Their literals are split because a hex escape takes in every hex digit that
// follows: "\xDE00" and "5" in one piece would read as \xDE005.
const Row kRows[] = {
    {"empty", u"", R"("")"},
    {"plain ASCII", u"Back Space 1.5E-07", R"("Back Space 1.5E-07")"},
    {"quote and backslash", u"a\"b\\c", R"("a\"b\\c")"},
    {"control characters", u"\n\t\u0001\u001F\u007F", R"("\u000a\u0009\u0001\u001f\u007f")"},
    {"NUL",
     std::u16string_view(u"1\0"
                         "2",
                         3),
     R"("1\u00002")"},
    {"two-byte UTF-8", u"\u062A\u0642", "\"\xD8\xAA\xD9\x82\""},
    {"three-byte UTF-8", u"\u20AC\uFFFF", "\"\xE2\x82\xAC\xEF\xBF\xBF\""},
    {"surrogate pair", u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
    {"lone high surrogate at the end", std::u16string_view(u"5\xD83D", 2), "\"5\xEF\xBF\xBD\""},
    {"lone low surrogate",
     std::u16string_view(u"\xDE00"
                         "5",
                         2),
     "\"\xEF\xBF\xBD"
     "5\""},
    {"lone surrogates at the ends of their ranges", std::u16string_view(u"\xDC00\xDFFF\xD800\xDBFF", 4),
     "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"the highest surrogate pair", u"\U0010FFFF", "\"\xF4\x8F\xBF\xBF\""},
    {"high surrogate before a non-surrogate",
     std::u16string_view(u"\xD83D"
                         "A",
                         2),
     "\"\xEF\xBF\xBD"
     "A\""},
};

TEST(JsonText, WritesEachTextAsAQuotedUtf8String) {
    for (const Row& row : kRows) {
        EXPECT_EQ(Json(row.text), row.json) << row.what;
    }
}

TEST(JsonText, StaysWithinItsBoundForTheLongestEncodings) {
    for (const std::u16string& text :
         {std::u16string(100, u'\u0001'), std::u16string(100, u'\u20AC'), std::u16string(100, u'\xD800')}) {
        std::vector<char> buffer(replay::JsonStringBound(text.size()));
        const char* end = replay::WriteJsonString(buffer.data(), text);
        EXPECT_LE(static_cast<std::size_t>(end - buffer.data()), buffer.size());
    }
}

}  // namespace
