// fuzz-seeds OUTPUT_DIR TRACE...: turns every case of the engine's trace fixtures
// into one seed input of keys_fuzzer, so fuzzing starts from the sequences the
// tests already know to be interesting.
//
// A trace holds `case <title>` lines, key lines `<caption> => "<display>" ...`,
// `state ...` lines and `#` comments; only the cases' key captions matter here.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys.h"
#include "key_bytes.h"

namespace {

using Seed = std::vector<std::uint8_t>;

// The seeds of one trace file, one per case; a key line outside a case starts one.
std::vector<Seed> SeedsOf(const std::filesystem::path& trace) {
    std::vector<Seed> seeds;
    std::ifstream in(trace);
    std::string line;
    bool inCase = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("case ")) {
            seeds.emplace_back();
            inCase = true;
            continue;
        }
        const std::size_t arrow = line.find(" => ");
        if (arrow == std::string::npos || line.starts_with('#')) continue;
        if (!inCase) {
            seeds.emplace_back();
            inCase = true;
        }
        const std::string_view caption = std::string_view(line).substr(0, arrow);
        if (const auto key = calc::KeyFromCaption(caption)) {
            seeds.back().push_back(calc::fuzz::ByteFromKey(*key));
        } else {
            std::fprintf(stderr, "%s:%d: no key has the caption \"%.*s\"; line left out\n", trace.c_str(), number,
                         static_cast<int>(caption.size()), caption.data());
        }
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz-seeds OUTPUT_DIR TRACE...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path trace = argv[i];
        int index = 0;
        for (const Seed& seed : SeedsOf(trace)) {
            if (seed.empty()) continue;
            const auto file = output / (trace.stem().string() + "-" + std::to_string(++index));
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
            ++written;
        }
    }
    std::printf("%d seeds from %d trace files in %s\n", written, argc - 2, output.c_str());
    return 0;
}
