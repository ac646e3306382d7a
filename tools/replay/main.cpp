// calc-replay: reads key captions from standard input, one a line, runs each on
// the engine and prints the state after it as one JSON line. An empty line starts
// over from the initial state.
//
// Exit status: 0 when every line was a key, 2 at the first line that is not (the
// lines before it are replayed) or for an argument other than --help and /?, 1 when
// the input or output fails.

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "binary_stdio.h"
#include "engine/calc_state.h"
#include "engine/keys.h"
#include "line_reader.h"
#include "output_buffer.h"
#include "support/recording_messages.h"
#include "trace_line.h"
#include "unknown_key.h"

namespace {

constexpr const char* kUsage =
    "usage: calc-replay < KEYS\n"
    "Replays key captions, one a line, on the calculator's engine and prints the state\n"
    "after each key as one line of JSON. Blanks and tabs at the end of a line are\n"
    "ignored; an empty line starts over from the initial state.\n"
    "Exit status: 0 when every line was a key, 2 at the first line that is not,\n"
    "1 when the input or output fails.\n";

}  // namespace

int main(int argc, char** argv) {
    replay::UseBinaryStdio();
    if (argc > 1) {  // nothing is read then: whoever asks for help is not kept waiting on input
        const std::string_view argument = argv[1];
        if (argc == 2 && (argument == "--help" || argument == "/?")) {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        std::fprintf(stderr, "calc-replay: no argument but --help or /? is known\n%s", kUsage);
        return 2;
    }
    replay::OutputBuffer out(STDOUT_FILENO);
    replay::LineReader in(STDIN_FILENO, out);
    calc::CalcState state;
    calc::RecordingMessages messages;
    replay::TraceWriter trace(out);

    while (const auto line = in.Next()) {
        if (line->empty()) {
            state = calc::CalcState{};
            continue;
        }
        const auto key = calc::KeyFromCaption(*line);
        if (!key) {
            out.Flush();
            std::fputs(replay::UnknownKeyReport(in.LineNumber(), *line).c_str(), stderr);
            return 2;
        }
        messages.shown.clear();
        const bool completed = calc::press(state, *key, messages);
        trace.Write(*key, state, messages.shown, !completed);
    }
    if (in.Failed()) {
        std::perror("calc-replay: reading standard input");
        return 1;
    }
    if (!out.Flush()) {
        std::perror("calc-replay: writing standard output");
        return 1;
    }
    return 0;
}
