// calc-replay: reads key captions from standard input, one a line, runs each on
// the engine and prints the state after it as one JSON line. An empty line starts
// over from the initial state.
//
// Exit status: 0 when every line was a key, 2 at the first line that is not (the
// lines before it are replayed), 1 when the input or output fails.

#include <unistd.h>

#include <cstdio>

#include "binary_stdio.h"
#include "engine/calc_state.h"
#include "engine/keys.h"
#include "line_reader.h"
#include "output_buffer.h"
#include "support/recording_messages.h"
#include "trace_line.h"
#include "unknown_key.h"

int main() {
    replay::UseBinaryStdio();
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
