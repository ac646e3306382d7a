// Runs every key trace under traces/: each case from the initial state, each key
// checked for its display, its failure and its message boxes, and the members that
// the case's state lines name.

#include <gtest/gtest.h>

#include <cctype>

#include "engine/keys.h"
#include "tests/engine/engine_test_support.h"
#include "trace_file.h"

namespace calc {

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.file << ".trace:" << c.line << ": " << c.title; }

namespace {

class Trace : public testing::TestWithParam<TraceCase> {};

TEST_P(Trace, EveryKeyShowsWhatTheTraceSays) {
    const TraceCase& trace = GetParam();
    ASSERT_EQ(trace.error, "");
    CalcState state;
    RecordingMessages messages;
    for (const TraceStep& step : trace.steps) {
        SCOPED_TRACE(testing::Message() << trace.file << ".trace:" << step.line << ": key \"" << Caption(step.key)
                                        << "\" of case \"" << trace.title << "\"");
        messages.shown.clear();
        const bool completed = press(state, step.key, messages);
        EXPECT_EQ(ToUtf8(state.Display), ToUtf8(step.display));
        EXPECT_EQ(!completed, step.failed) << "whether the key failed";
        EXPECT_EQ(messages.shown, step.messages);
        for (const auto& [name, expected] : step.members) {
            EXPECT_EQ(ToUtf8(*StateMember(state, name)), ToUtf8(expected)) << name;
        }
        if (HasFailure()) return;  // later keys would only repeat the difference
    }
}

std::string CaseName(const testing::TestParamInfo<TraceCase>& info) {
    std::string name = info.param.file + "_" + std::to_string(info.param.line);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Traces, Trace, testing::ValuesIn(ReadTraces(CALC_TRACE_DIR)), CaseName);

}  // namespace
}  // namespace calc
