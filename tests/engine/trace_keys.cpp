// trace-keys FOLDER: the keys of every case of the trace fixtures in FOLDER as input for
// calc-replay, one caption a line and an empty line before each case, which starts the
// replay over. The Windows build's replay of them is compared with the native one.

#include <cstdio>

#include "engine/keys.h"
#include "support/trace_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: trace-keys FOLDER\n", stderr);
        return 2;
    }
    for (const calc::TraceCase& traceCase : calc::ReadTraces(argv[1])) {
        if (!traceCase.error.empty()) {
            std::fprintf(stderr, "trace-keys: %s\n", traceCase.error.c_str());
            return 1;
        }
        std::putchar('\n');
        for (const calc::TraceStep& step : traceCase.steps) {
            for (const calc::Key key : step.keys) {
                const std::string_view caption = calc::Caption(key);
                std::printf("%.*s\n", static_cast<int>(caption.size()), caption.data());
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
