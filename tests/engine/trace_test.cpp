// Runs every key trace under traces/: each case from the initial state, each key
// line checked for its display, its failure, its message boxes and the members it
// names.

#include <gtest/gtest.h>

#include "engine/keys.h"
#include "support/trace_file.h"
#include "tests/engine/engine_test_support.h"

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
        SCOPED_TRACE(testing::Message() << trace.file << ".trace:" << step.line << ": key \""
                                        << Caption(step.keys.back()) << "\" of case \"" << trace.title << "\"");
        messages.shown.clear();
        bool completed = true;
        for (const Key key : step.keys) completed = press(state, key, messages);
        EXPECT_EQ(ToUtf8(state.Display), ToUtf8(step.display));
        EXPECT_EQ(!completed, step.failed) << "whether the key failed";
        EXPECT_EQ(messages.shown, step.messages);
        for (const auto& [name, expected] : step.members) {
            EXPECT_EQ(ToUtf8(*StateMember(state, name)), ToUtf8(expected)) << name;
        }
        if (HasFailure()) return;  // later keys would only repeat the difference
    }
}

std::string CaseName(const testing::TestParamInfo<TraceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Traces, Trace, testing::ValuesIn(ReadTraces(CALC_TRACE_DIR)), CaseName);

}  // namespace
}  // namespace calc
