// fuzz-seeds OUTPUT_DIR TRACE...: turns every case of the engine's trace fixtures
// into one seed input of keys_fuzzer, so fuzzing starts from the sequences the
// tests already know to be interesting. Only the cases' keys matter here.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/keys.h"
#include "key_bytes.h"
#include "support/trace_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz-seeds OUTPUT_DIR TRACE...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    int written = 0;
    for (const calc::TraceCase& trace : calc::ReadTraceFiles({argv + 2, argv + argc})) {
        if (!trace.error.empty()) {
            std::fprintf(stderr, "%s; case left out\n", trace.error.c_str());
            continue;
        }
        std::vector<std::uint8_t> seed;
        for (const calc::TraceStep& step : trace.steps) {
            for (const calc::Key key : step.keys) seed.push_back(calc::fuzz::ByteFromKey(key));
        }
        std::ofstream(output / trace.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        ++written;
    }
    std::printf("%d seeds from %d trace files in %s\n", written, argc - 2, output.c_str());
    return 0;
}
