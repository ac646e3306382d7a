// gen-keys: random but realistic key captions for calc-replay, one a line: mostly
// digits, operators and "=", now and then a point, a correction, a function, and
// rarely an empty line (which starts the replay over). The same seed gives the
// same keys on any machine: std::mt19937's sequence is fixed by the standard and
// the keys are picked from its raw output.
//
//   gen-keys [count [seed]] > keys.txt      (default: 1000000 keys, seed 1)

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace {

struct WeightedKey {
    std::string_view caption;  // "" is the empty line
    unsigned weight;
};

// Weights per thousand keys.
constexpr WeightedKey kKeys[] = {
    {"1", 50}, {"2", 50}, {"3", 50}, {"4", 50}, {"5", 50},
    {"6", 50}, {"7", 50}, {"8", 50}, {"9", 50}, {"0", 50},
    {"+", 55}, {"_", 50}, {"*", 50}, {"/", 50}, {"^", 10}, {"Sqr", 10},
    {"=", 100},
    {".", 45}, {"Back Space", 25}, {"+/-", 15}, {"Cel", 25},
    {"Sin", 5}, {"Cos", 5}, {"Tan", 5}, {"Arc", 5}, {"Log", 5}, {"Exp", 5},
    {"Int", 5}, {"Abs", 5}, {"Rond", 5}, {"Hex", 5}, {"Oct", 5}, {"CDec", 5},
    {"", 5},
};

constexpr unsigned TotalWeight() {
    unsigned total = 0;
    for (const WeightedKey& key : kKeys) total += key.weight;
    return total;
}

std::string_view Pick(std::uint32_t random) {
    unsigned ticket = random % TotalWeight();
    for (const WeightedKey& key : kKeys) {
        if (ticket < key.weight) return key.caption;
        ticket -= key.weight;
    }
    return kKeys[0].caption;  // not reached: the tickets cover the total
}

bool ParseArgument(const char* text, std::uint64_t& value) {
    const std::string_view s(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t count = 1'000'000, seed = 1;
    if (argc > 3 || (argc > 1 && !ParseArgument(argv[1], count)) || (argc > 2 && !ParseArgument(argv[2], seed))) {
        std::fprintf(stderr, "usage: gen-keys [count [seed]]\n");
        return 2;
    }
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    std::string out;
    for (std::uint64_t i = 0; i < count; ++i) {
        out += Pick(random());
        out += '\n';
        if (out.size() >= (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
