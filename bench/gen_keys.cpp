// gen-keys: key captions for calc-replay, one a line, as a person types them:
// numbers digit by digit (now and then with a point, a correction or a change of
// sign), operators between them, "=" to finish, now and then a function key,
// "Cel" or an empty line (which starts the replay over) to begin again. A person
// who hears the beep of a failed key clears with "Cel", so the keys are run
// through the engine as they are written. The same seed gives the same keys on
// any machine: std::mt19937's sequence is fixed by the standard and only its raw
// output is used, and the engine's own mathematics gives the same bits everywhere.
//
// With --far every calculation goes where the mathematics is hardest: powers of
// bases between 0.3 and 3 or near 1 with long whole or fractional exponents, some
// aimed at the largest and the smallest double, Exp near its limits, Log near 1 and
// of such powers (near 0 and the largest double), and the trigonometric keys on
// numbers up to 10^15.
//
//   gen-keys [--far] [count [seed]] > keys.txt      (default: 1000000 keys, seed 1)

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "engine/keys.h"
#include "engine/math.h"
#include "support/recording_messages.h"

namespace {

using calc::Key;

constexpr auto& kDigits = calc::kDigitKeys;  // by value: kDigits[0] is "0"
// The operators typed between two numbers; "^" and "Sqr" are typed their own way.
constexpr auto kBinaryOperators = std::to_array({Key::Add, Key::Subtract, Key::Multiply, Key::Divide});
constexpr auto& kFunctions = calc::kKeysOf<calc::KeyKind::Function>;
constexpr auto kTrigonometricKeys = std::to_array({Key::Sin, Key::Cos, Key::Tan, Key::Arc});

class Typist {
public:
    Typist(std::uint64_t count, std::uint32_t seed, bool far) : left_(count), random_(seed), far_(far) {}

    void Run() {
        while (left_ > 0) far_ ? FarCalculation() : Calculation();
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

    // A number typed from its text ("-" is typed as "+/-" after the digits).
    void Type(std::string_view text) {
        for (const char c : text) {
            if (c == '.') Press(Key::Point);
            if (c >= '0' && c <= '9') Press(kDigits[c - '0']);
        }
        if (text.starts_with('-')) Press(Key::Sign);
    }

    std::string RandomDigits(unsigned count) {
        std::string digits;
        for (unsigned i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
        return digits;
    }

    // n / 10^decimals as text.
    static std::string Decimal(std::int64_t n, unsigned decimals) {
        std::string text = std::to_string(n < 0 ? -n : n);
        if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
        if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
        return n < 0 ? '-' + text : text;
    }

    // A number near 1: within 10^-4 to 10^-3 of it, as close as the four decimals of a
    // stored operand come, or for a function key as close as 10^-16.
    std::string NearOne(unsigned most_zeros) {
        const std::string zeros(1 + Below(most_zeros), Chance(50) ? '0' : '9');
        return (zeros[0] == '0' ? "1." : "0.") + zeros + static_cast<char>('1' + Below(9));
    }

    // A base between 0.3 and 3 with up to four decimals, or one near 1.
    std::string FarBase() {
        if (Chance(25)) return NearOne(3);
        const unsigned whole = Below(3);
        // One draw a statement: the order of a sum's operands is the compiler's.
        std::string text = std::to_string(whole) + '.';
        text += static_cast<char>('0' + (whole == 0 ? 3 + Below(7) : Below(10)));
        return text + RandomDigits(Below(4));
    }

    // An exponent for base: whole up to 3000, or with decimals; for a base near 1 up to
    // 10^7; now and then one that puts the power next to the largest or the smallest double.
    std::string FarExponent(std::string_view base) {
        double value = 0;
        std::from_chars(base.data(), base.data() + base.size(), value);
        const double ln = calc::math::Log(value);  // 0 for a base of 1, whose powers are all 1
        if (ln != 0 && Chance(30)) {
            const double limit = calc::math::Log(Chance(50) ? DBL_MAX : DBL_TRUE_MIN);
            return Decimal(std::llround(limit / ln * 1e4) - Below(100), 4);
        }
        // Near 1, exponents that take the power anywhere in the range of doubles.
        const double magnitude = std::fabs(ln);
        const auto scale = static_cast<std::uint32_t>(magnitude > 0 && magnitude < 0.1 ? 1000 / magnitude : 3000);
        const auto whole = static_cast<std::int64_t>(random_() % (scale + 1));
        const std::int64_t exponent = Chance(50) ? -whole : whole;
        return Chance(30) ? Decimal(exponent * 100 + Below(100), 2) : std::to_string(exponent);
    }

    void FarPower() {
        const std::string base = FarBase();
        Type(base);
        Press(Key::Power);
        Type(FarExponent(base));
        Press(Key::Equals);
    }

    void FarCalculation() {
        switch (Below(4)) {
        case 0: FarPower(); break;
        case 1:  // Exp from -745.2 to 709.8, or within 2 of either limit (709.78 and -745.13)
            Type(Decimal(Chance(50)   ? static_cast<std::int64_t>(Below(14'550'001)) - 7'452'000
                         : Chance(50) ? 7'117'827 - static_cast<std::int64_t>(Below(40'000))
                                      : -7'471'332 + static_cast<std::int64_t>(Below(40'000)),
                         4));
            Press(Key::Exp);
            break;
        case 2:  // Log near 1, or of a power anywhere from the smallest to the largest double
            if (Chance(50)) {
                Type(NearOne(15));
            } else {
                FarPower();
            }
            Press(Key::Log);
            break;
        default:  // up to 15 digits, now and then with decimals and negative
            Type(RandomDigits(1 + Below(15)));
            if (Chance(30)) Type('.' + RandomDigits(1 + Below(3)));
            if (Chance(30)) Press(Key::Sign);
            Press(OneOf(kTrigonometricKeys));
        }
        Press(Key::Cel);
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
    bool far_;
};

bool ParseArgument(const char* text, std::uint64_t& value) {
    const std::string_view s(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t count = 1'000'000, seed = 1;
    const bool far = argc > 1 && std::string_view(argv[1]) == "--far";
    const int first = far ? 2 : 1;
    if (argc > first + 2 || (argc > first && !ParseArgument(argv[first], count)) ||
        (argc > first + 1 && !ParseArgument(argv[first + 1], seed))) {
        std::fprintf(stderr, "usage: gen-keys [--far] [count [seed]]\n");
        return 2;
    }
    Typist(count, static_cast<std::uint32_t>(seed), far).Run();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
