// What calc-replay says about a line that names no key: cut after its first 80
// bytes, and nothing from it reaches the terminal as a control.

#include "tools/replay/unknown_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* what;
    std::string line;
    std::string shown;  // between the quotes
};

const std::string k80(80, 'x');

const Row kRows[] = {
    {"a word", "sqr", "sqr"},
    {"79 bytes, whole", std::string(79, 'x'), std::string(79, 'x')},
    {"80 bytes, whole", k80, k80},
    {"81 bytes, cut after 80", k80 + "y", k80 + "..."},
    {"cut by bytes read, not bytes shown", std::string(79, 'x') + "\"\"", std::string(79, 'x') + "\\x22..."},
    {"quote and backslash", "a\"b\\c", "a\\x22b\\x5Cc"},
    {"controls and DEL", std::string("\t\x7F\x1B\0\x01\x1Fz", 7), "\\x09\\x7F\\x1B\\x00\\x01\\x1Fz"},
    {"a carriage return inside the line", "1\r2", "1\\x0D2"},
    {"the printable ends", " ~", " ~"},
    {"bytes outside ASCII", "\xE9\x80\xFF", "\\xE9\\x80\\xFF"},
};

TEST(UnknownKey, ShowsTheLineCutAndEscaped) {
    for (const Row& row : kRows) {
        const std::string expected = "calc-replay: line 12: unknown key \"" + std::string(row.shown) + "\"\n";
        EXPECT_EQ(replay::UnknownKeyReport(12, row.line), expected) << row.what;
    }
}

}  // namespace
