// Runs every key trace under traces/ on the engine alone: each case from the
// initial state, each key line judged by the one trace runner.

#include <gtest/gtest.h>

#include "support/trace_file.h"
#include "support/trace_runner.h"

namespace calc {

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.file << ".trace:" << c.line << ": " << c.title; }

namespace {

class Trace : public testing::TestWithParam<TraceCase> {};

TEST_P(Trace, EveryKeyShowsWhatTheTraceSays) {
    EngineTraceTarget engine;
    EXPECT_EQ(RunTraceCase(GetParam(), engine), "");
}

std::string CaseName(const testing::TestParamInfo<TraceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Traces, Trace, testing::ValuesIn(ReadTraces(CALC_TRACE_DIR)), CaseName);

}  // namespace
}  // namespace calc
