// The trace runner judges every target, so a runner that let a difference through
// would let it through everywhere. Each row is a small trace run on the engine,
// with what the runner must report: nothing, or the line and what differed.

#include "support/trace_runner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace calc {
namespace {

TraceCase ReadOne(const std::string& text) {
    const auto path = std::filesystem::path(testing::TempDir()) / "runner.trace";
    std::ofstream(path, std::ios::binary) << text;
    std::vector<TraceCase> cases = ReadTraceFiles({path});
    EXPECT_EQ(cases.size(), 1u) << text;
    return cases.at(0);
}

TEST(TraceRunner, FailedMeansTheLastKeyAloneFailed) {
    const struct {
        const char* trace;
        const char* report;  // "" when the case holds
    } rows[] = {
        // "+/-" fails on the "-" that "Back Space" leaves of "-5".
        {"5 +/- Back Space +/- => \"-\" failed\n", ""},
        {"5 +/- Back Space +/- => \"-\"\n",
         "runner.trace:1: the last key \"+/-\" failed, the trace says it completes\n"},
        {"5 +/- => \"-5\" failed\n", "runner.trace:1: the last key \"+/-\" completed, the trace says it fails\n"},
        // A key in the middle of a line fails: the line does not hold, whatever it says of the last.
        {"5 +/- Back Space +/- 1 => \"-1\"\n",
         "runner.trace:1: key \"+/-\" (4 of 5) failed; only the last key of a line may fail\n"},
        {"5 +/- Back Space +/- +/- => \"-\" failed\n",
         "runner.trace:1: key \"+/-\" (4 of 5) failed; only the last key of a line may fail\n"},
        // Lines of a case are judged apart: a failure on one line is not carried to the next.
        {"case two lines\n5 +/- Back Space +/- => \"-\" failed\n1 => \"-1\"\n", ""},
    };
    for (const auto& row : rows) {
        EngineTraceTarget engine;
        EXPECT_EQ(RunTraceCase(ReadOne(row.trace), engine), row.report) << row.trace;
    }
}

TEST(TraceRunner, ReportsEachDifferenceWithItsLine) {
    const struct {
        const char* trace;
        const char* report;
    } rows[] = {
        {"8 / 0 * => \"0\" message \"Error!Number/0 Invalid!\" \"Media Error\" 48 state first=\"0\" op_pending=\"*\"\n",
         ""},
        {"1 2 => \"21\"\n", "runner.trace:1: display \"12\", the trace says \"21\"\n"},
        {"8 / 0 * => \"0\"\n",
         "runner.trace:1: message \"Error!Number/0 Invalid!\" \"Media Error\" 48, the trace says no message\n"},
        {"8 / 0 = => \"\" message \"Div to Zero\" \"Error\" 0\n",
         "runner.trace:1: message \"Div to Zero\" \"Error\" 48, the trace says message \"Div to Zero\" \"Error\" 0\n"},
        {"2 + => \"2\" state first=\"2\" op_value=\"-\" dot_state=\".\"\n",
         "runner.trace:1: op_value \"+\", the trace says \"-\"\n"
         "runner.trace:1: dot_state \"+\", the trace says \".\"\n"},
        // The case stops at its first line that differs: the later ones would repeat it.
        {"case stops\n1 => \"2\"\n2 => \"3\"\n", "runner.trace:2: display \"1\", the trace says \"2\"\n"},
        {"case later line\n1 => \"1\"\n\n", ""},
        {"case messages are taken line by line\n8 / 0 * => \"0\" message \"Error!Number/0 Invalid!\" \"Media Error\" "
         "48\n"
         "1 => \"1\"\n",
         ""},
    };
    for (const auto& row : rows) {
        EngineTraceTarget engine;
        EXPECT_EQ(RunTraceCase(ReadOne(row.trace), engine), row.report) << row.trace;
    }
}

TEST(TraceRunner, ACaseThatCouldNotBeReadDoesNotHold) {
    EngineTraceTarget engine;
    const std::string report = RunTraceCase(ReadOne("sqr => \"0\"\n"), engine);
    EXPECT_TRUE(report.ends_with("runner.trace:1: no key has the caption \"sqr\"\n")) << report;
}

}  // namespace
}  // namespace calc
