// The cost of one key through calc::press, for each kind of key, in the state a
// user would press it in.
//
// Each case's state is prepared once by pressing its keys; every iteration then
// copies that state into a working one (which reuses the working strings'
// storage, so no allocation) and presses the key. "Restore only" times the copy
// alone: subtract it to get the key's own cost.
//
// The long display is the exception: copying a million characters would drown
// the key, so there the keys run on one state that moves by one character per
// iteration.
//
// Run: build/bin/keys_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "support/recording_messages.h"

namespace {

struct KeyCase {
    const char* name;
    std::string_view setup;  // key captions separated by blanks, pressed from the initial state
    std::string_view key;
};

const KeyCase kKeyCases[] = {
    {"Digit/30-character display", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", "7"},
    {"Digit/after an operator", "1 2 +", "7"},
    {"Point", "1 2", "."},
    {"Back Space/30-character display", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", "Back Space"},
    {"+/-", "1 2 . 5", "+/-"},
    {"Cel", "1 2 + 3 4", "Cel"},
    {"+/completes pending +", "1 2 . 5 + 3 4", "+"},
    {"*/completes pending +", "1 2 . 5 + 3 4", "*"},
    {"_/completes pending *", "1 2 . 5 * 3 4", "_"},
    {"//completes pending _", "1 2 . 5 _ 3 4", "/"},
    {"^/completes pending /", "1 0 / 4", "^"},
    {"=/pending *", "1 2 . 5 * 3 4", "="},
    {"=/pending +", "1 2 . 5 + 3 4", "="},
    {"=/pending /", "1 / 3", "="},
    {"Sin", "2 Sqr", "Sin"},
    {"Log", "2 Sqr", "Log"},
    {"Rond", "2 Sqr", "Rond"},
    {"CDec", "2 Sqr", "CDec"},
    {"Hex", "1 2 3 4 5 6", "Hex"},
    {"Oct", "1 2 3 4 5 6", "Oct"},
};

calc::Key KeyNamed(std::string_view caption) {
    if (auto key = calc::KeyFromCaption(caption)) return *key;
    std::fprintf(stderr, "keys_bench: no key \"%.*s\"\n", int(caption.size()), caption.data());
    std::exit(1);
}

// Presses the blank-separated keys; false when one of them failed.
bool PressAll(calc::CalcState& state, std::string_view captions, calc::Messages& messages) {
    while (!captions.empty()) {
        const std::size_t blank = std::min(captions.find(' '), captions.size());
        if (!calc::press(state, KeyNamed(captions.substr(0, blank)), messages)) return false;
        captions.remove_prefix(std::min(blank + 1, captions.size()));
    }
    return true;
}

void PressFromPrepared(benchmark::State& state, const KeyCase& c) {
    calc::NoMessages messages;
    calc::CalcState prepared;
    if (!PressAll(prepared, c.setup, messages)) {
        state.SkipWithError("a setup key failed");
        return;
    }
    const calc::Key key = KeyNamed(c.key);
    calc::CalcState work = prepared;
    for (auto _ : state) {
        work = prepared;
        benchmark::DoNotOptimize(calc::press(work, key, messages));
    }
}

void RestoreOnly(benchmark::State& state) {
    calc::NoMessages messages;
    calc::CalcState prepared;
    PressAll(prepared, kKeyCases[0].setup, messages);
    calc::CalcState work = prepared;
    for (auto _ : state) {
        work = prepared;
        benchmark::DoNotOptimize(work);
    }
}

// A million typed digits, the state typing them from the start leaves (set
// directly, since typing them is what is being measured).
constexpr std::size_t kLongDisplay = 1'000'000;
constexpr benchmark::IterationCount kLongDisplayKeys = 100'000;

calc::CalcState LongDisplayState() {
    calc::CalcState state;
    state.Display.assign(kLongDisplay, u'7');
    return state;
}

void LongDisplayKey(benchmark::State& state, calc::Key key) {
    calc::NoMessages messages;
    calc::CalcState work = LongDisplayState();
    for (auto _ : state) benchmark::DoNotOptimize(calc::press(work, key, messages));
    state.counters["final length"] = double(work.Display.size());
}

void Register() {
    for (const KeyCase& c : kKeyCases) {
        benchmark::RegisterBenchmark(c.name, PressFromPrepared, c);
    }
    benchmark::RegisterBenchmark("Restore only", RestoreOnly);
    benchmark::RegisterBenchmark("Digit/1,000,000-character display", LongDisplayKey, calc::Key::Digit7)
        ->Iterations(kLongDisplayKeys);
    benchmark::RegisterBenchmark("Back Space/1,000,000-character display", LongDisplayKey, calc::Key::BackSpace)
        ->Iterations(kLongDisplayKeys);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
