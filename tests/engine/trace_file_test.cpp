// The trace reader: a reader that dropped a check would let every trace pass, so
// each part of a key line is read back here from a small file.

#include "support/trace_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/engine_test_support.h"

namespace calc {
namespace {

// The temporary stream closes at the end of its statement, so the text is on disk before it is
// read. Binary mode keeps "\n" and "\r\n" as written on each system. Each call overwrites the same
// file.
std::vector<TraceCase> Read(const std::string& text) {
    const auto path = std::filesystem::path(testing::TempDir()) / "reader.trace";
    std::ofstream(path, std::ios::binary) << text;
    return ReadTraceFiles({path});
}

TEST(TraceFile, ReadsEachPartOfAKeyLine) {
    const auto cases = Read(
        "# a comment\n"
        "12.5 Back Space +/- => \"-12.\"  state first=\"0\" op_value=\"\"\n"
        "8 / 0 * => \"0\" message \"a \\\"b\\\" \\\\\" \"t\" 48 message \"x\" \"y\" 0\n"
        "state dot_state=\"*\"\n"
        "2 6 Hex * => \"1A\" failed\n"
        "\n"
        "case two lines: the first\n"
        "1 => \"1\"\r\n"
        "# a comment inside\n"
        "+ => \"1\"\n"
        "\n"
        "1 => \"1\"\n");
    // Three key lines standing alone, the titled case with its two key lines, and the line after
    // the blank one. The indexing below needs all five.
    ASSERT_EQ(cases.size(), 5u);
    for (const TraceCase& c : cases) EXPECT_EQ(c.error, "") << c.title;

    EXPECT_EQ(cases[0].title, "12.5 Back Space +/-");
    // The file's stem, then the title with its symbols spelled out: "." becomes "point" and "+/-"
    // becomes "plus_div_minus", joined by underscores.
    EXPECT_EQ(cases[0].name, "reader_12_point_5_Back_Space_plus_div_minus");
    ASSERT_EQ(cases[0].steps.size(), 1u);
    const TraceStep& first = cases[0].steps[0];
    // The comment above it counts as a line.
    EXPECT_EQ(first.line, 2);
    // Captions may contain blanks or other captions: "Back Space" is one key, and "+/-" is Sign,
    // not Add, Divide and Subtract.
    EXPECT_EQ(first.keys, (std::vector{Key::Digit1, Key::Digit2, Key::Point, Key::Digit5, Key::BackSpace, Key::Sign}));
    EXPECT_EQ(first.display, u"-12.");
    EXPECT_FALSE(first.failed);
    EXPECT_EQ(first.messages, std::vector<ShownMessage>{});
    // The empty op_value must survive as a check of its own; dropping it would leave that member
    // unchecked.
    EXPECT_EQ(first.members, (std::vector<std::pair<std::string, std::u16string>>{{"first", u"0"}, {"op_value", u""}}));

    const TraceStep& second = cases[1].steps.at(0);
    // In the file the first text is "a \"b\" \\", so both escapes are covered, as are both styles
    // and the order of two boxes.
    EXPECT_EQ(second.messages, (std::vector<ShownMessage>{{u"a \"b\" \\", u"t", MessageStyle::Exclamation},
                                                          {u"x", u"y", MessageStyle::Plain}}));
    // This check stands on a line of its own, yet belongs to the key line before it.
    EXPECT_EQ(second.members, (std::vector<std::pair<std::string, std::u16string>>{{"dot_state", u"*"}}));
    EXPECT_TRUE(cases[2].steps.at(0).failed);

    EXPECT_EQ(cases[3].title, "two lines: the first");
    // A titled case carries the line of its title, not that of its first key.
    EXPECT_EQ(cases[3].line, 7);
    // Neither the "\r" nor the comment between the two key lines ends the case.
    ASSERT_EQ(cases[3].steps.size(), 2u);
    EXPECT_EQ(cases[3].steps[1].keys, std::vector{Key::Add});
    EXPECT_EQ(cases[4].title, "1");  // after the blank line, a case of its own
}

TEST(TraceFile, RefusesWhatItCannotCheck) {
    // `error` is only a part of the expected message, so the rows need not repeat the path of the
    // temporary file.
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {"sqr => \"0\"\n", "no key has the caption \"sqr\""},
        {"1 => \"1\" mesage \"a\" \"b\" 0\n", "expected `message"},
        {"1 => \"1\" message \"a\" \"b\" 16\n", "a message style is 0 or 48"},
        {"1 => \"1\" state width=\"1\"\n", "no member \"width\""},
        {"1 => 1\n", "expected '\"'"},
        {"1 => \"1\n", "unterminated text"},
        {"1 => \"\\n\"\n", "only \\\" and \\\\ are escapes"},
        {"1 => \"1\"\n\nstate first=\"1\"\n", "a state line follows a key line"},
        // A case line ends what the key line before it could check.
        {"1 => \"1\"\ncase a\nstate first=\"0\"\n", "a state line follows a key line"},
        {"case nothing\n\n", "no keys"},
        {"1 => \"1\"\n1 => \"1\"\n", "the same name as the case of line 1"},
    };
    for (const auto& row : rows) {
        const auto cases = Read(row.text);
        ASSERT_FALSE(cases.empty()) << row.text;
        // The last case is the one at fault: in the rows with two cases, the first reads without
        // complaint and the second carries the error.
        EXPECT_NE(cases.back().error.find(row.error), std::string::npos) << row.text << "gave: " << cases.back().error;
    }
}

// A trace that cannot be read must not vanish: the tests would pass without it.
TEST(TraceFile, ReportsAFileOrAFolderThatGivesNoTraces) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "no-traces";
    // Must come before the rows, whose initializers already call the readers. It also accepts a
    // folder left from an earlier run.
    std::filesystem::create_directories(folder);
    const struct {
        const char* what;
        std::vector<TraceCase> cases;
        const char* name;
        const char* error;
    } rows[] = {
        {"a file that cannot be read", ReadTraceFiles({folder / "missing.trace"}), "missing_unreadable",
         "missing.trace: cannot be read"},
        {"a folder without traces", ReadTraces(folder), "none_unreadable", "no .trace files in "},
        {"a folder that does not exist", ReadTraces(folder / "absent"), "none_unreadable", "no .trace files in "},
    };
    for (const auto& row : rows) {
        // One case stands in for the traces that could not be had, so a suite built from the list
        // has something to fail on.
        ASSERT_EQ(row.cases.size(), 1u) << row.what;
        EXPECT_EQ(row.cases[0].name, row.name) << row.what;
        EXPECT_NE(row.cases[0].error.find(row.error), std::string::npos) << row.what << " gave: " << row.cases[0].error;
    }
}

}  // namespace
}  // namespace calc
