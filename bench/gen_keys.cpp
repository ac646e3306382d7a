// gen-keys: key captions for calc-replay, one a line, as a person types them:
// numbers digit by digit (now and then with a point, a correction or a change of
// sign), operators between them, "=" to finish, now and then a function key,
// "Cel" or an empty line (which starts the replay over) to begin again. A person
// who hears the beep of a failed key clears with "Cel", so the keys are run
// through the engine as they are written. The same seed gives the same keys on
// any machine: std::mt19937's sequence is fixed by the standard and only its raw
// output is used.
//
//   gen-keys [count [seed]] > keys.txt      (default: 1000000 keys, seed 1)

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "engine/keys.h"
#include "support/recording_messages.h"

namespace {

using calc::Key;

constexpr auto& kDigits = calc::kDigitKeys;  // by value: kDigits[0] is "0"
// The operators typed between two numbers; "^" and "Sqr" are typed their own way.
constexpr auto kBinaryOperators = std::to_array({Key::Add, Key::Subtract, Key::Multiply, Key::Divide});
constexpr auto& kFunctions = calc::kKeysOf<calc::KeyKind::Function>;

class Typist {
public:
    Typist(std::uint64_t count, std::uint32_t seed) : left_(count), random_(seed) {}

    void Run() {
        while (left_ > 0) Calculation();
        Flush();
    }

private:
    // Percent chances.
    bool Chance(unsigned percent) { return random_() % 100 < percent; }
    unsigned Below(unsigned n) { return random_() % n; }
    template <class Row, std::size_t N>
    const Row& OneOf(const std::array<Row, N>& rows) {
        return rows[Below(N)];
    }

    void Press(Key key) {
        if (left_ == 0) return;
        --left_;
        out_ += calc::Caption(key);
        out_ += '\n';
        if (out_.size() >= (1 << 16)) Flush();
        if (!calc::press(state_, key, messages_)) Press(Key::Cel);
    }

    void StartOver() {
        if (left_ == 0) return;
        --left_;
        out_ += '\n';
        state_ = {};
    }

    void Number() {
        const unsigned digits = 1 + Below(Chance(70) ? 3 : 7);
        Press(Chance(10) ? Key::Zero : kDigits[1 + Below(9)]);
        for (unsigned i = 1; i < digits; ++i) Press(OneOf(kDigits));
        if (Chance(25)) {
            Press(Key::Point);
            for (unsigned i = 1 + Below(3); i > 0; --i) Press(OneOf(kDigits));
        }
        if (Chance(5)) {
            Press(Key::BackSpace);
            Press(OneOf(kDigits));
        }
        if (Chance(5)) Press(Key::Sign);
        if (Chance(8)) Press(OneOf(kFunctions).key);
    }

    void Calculation() {
        Number();
        for (unsigned operations = Below(4); operations > 0; --operations) {
            if (Chance(6)) {
                Press(Key::Sqr);
            } else if (Chance(6)) {
                Press(Key::Power);
                Press(kDigits[Below(4)]);  // squares and cubes
            } else {
                Press(OneOf(kBinaryOperators));
                Number();
            }
        }
        Press(Key::Equals);
        if (Chance(30)) {
            Press(OneOf(kBinaryOperators));  // go on from the result
            Number();
            Press(Key::Equals);
        }
        if (Chance(30)) Press(Key::Cel);
        if (Chance(2)) StartOver();
    }

    void Flush() {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        out_.clear();
    }

    std::uint64_t left_;
    std::mt19937 random_;
    calc::CalcState state_;
    calc::NoMessages messages_;
    std::string out_;
};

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
    Typist(count, static_cast<std::uint32_t>(seed)).Run();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
