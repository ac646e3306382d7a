// calc-replay: reads key captions from standard input, one a line, runs each on
// the engine and prints the state after it as one JSON line. An empty line starts
// over from the initial state.
//
// Exit status: 0 when every line was a key, 2 at the first line that is not (the
// lines before it are replayed), 1 when the input or output fails.

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "binary_stdio.h"
#include "engine/calc_state.h"
#include "engine/keys.h"
#include "line_reader.h"
#include "output_buffer.h"
#include "trace_line.h"

namespace {

// The line as it was read, cut short when long, with bytes that would upset a
// terminal shown as \xHH.
void ReportUnknownKey(std::size_t lineNumber, std::string_view line) {
    constexpr std::size_t kShown = 80;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string message = "calc-replay: line ";
    char number[24];
    message.append(number, std::to_chars(number, number + sizeof number, lineNumber).ptr);
    message += ": unknown key \"";
    for (const char c : line.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
            message += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        } else {
            message += c;
        }
    }
    message += line.size() > kShown ? "...\"\n" : "\"\n";
    std::fputs(message.c_str(), stderr);
}

}  // namespace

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
            ReportUnknownKey(in.LineNumber(), *line);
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
