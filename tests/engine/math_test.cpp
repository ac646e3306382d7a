// The engine's mathematics against reference values computed independently with mpmath
// (math_reference.py), over the whole double range and in a table of hard cases. Each result must be the double nearest
// the true value, bit for bit; that also makes every displayed digit right on every system.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace calc::math {
namespace {

// Ties a name in the reference file to the function it checks. Exactly one pointer is set in each
// entry, and a null `one` is how the test knows that the function takes two arguments.
struct Function {
    std::string_view name;
    double (*one)(double) = nullptr;
    double (*two)(double, double) = nullptr;
};

constexpr Function kFunctions[] = {
    {"sin", Sin}, {"cos", Cos}, {"tan", Tan},   {"atan", Atan},
    {"exp", Exp}, {"log", Log}, {"sqrt", Sqrt}, {"pow", nullptr, Pow},
};

// Taking the bits in hex keeps decimal rounding out of the reference: 3ff0000000000000 is exactly
// 1.0. from_chars would also accept a shorter number, hence the separate check for 16 digits.
double FromBits(const std::string& hex) {
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    EXPECT_TRUE(error == std::errc{} && end == hex.data() + hex.size() && hex.size() == 16)
        << "not 16 hex digits: " << hex;
    return std::bit_cast<double>(bits);
}

// 17 significant digits tell any two finite doubles apart. std::hex changes only the integer, so
// 1.0 shows as "1 (0x3ff0000000000000)".
std::string Shown(double x) {
    std::ostringstream out;
    out.precision(17);
    out << x << " (0x" << std::hex << std::bit_cast<std::uint64_t>(x) << ')';
    return out.str();
}

// Every line of one table; the table holds every function, so that a truncated fixture cannot
// pass unnoticed.
void CheckTable(const std::string& file) {
    const std::string path = std::string(CALC_MATH_TABLES) + '/' + file;
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::set<std::string_view> checked;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        const Function* function = nullptr;
        for (const Function& f : kFunctions) {
            if (f.name == name) function = &f;
        }
        ASSERT_NE(function, nullptr) << file << " line " << number << ": no function " << name;
        std::vector<std::string> numbers;
        for (std::string hex; fields >> hex;) numbers.push_back(hex);
        ASSERT_EQ(numbers.size(), function->one ? 2u : 3u) << file << " line " << number;

        const double x = FromBits(numbers[0]);
        const double expected = FromBits(numbers.back());
        const double actual = function->one ? function->one(x) : function->two(x, FromBits(numbers[1]));
        const bool same = std::isnan(expected)
                              ? std::isnan(actual)
                              : std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
        EXPECT_TRUE(same) << file << " line " << number << ": " << name << " of " << Shown(x)
                          << (function->one ? "" : " to the power " + Shown(FromBits(numbers[1]))) << " is "
                          << Shown(actual) << ", the nearest double to the true value is " << Shown(expected);
        checked.insert(function->name);
    }
    for (const Function& f : kFunctions) {
        EXPECT_TRUE(checked.contains(f.name)) << "no values for " << f.name << " in " << file;
    }
}

// Values from the smallest subnormal to the largest double, random and at the edges.
TEST(Math, EveryResultIsTheNearestDoubleToTheTrueValue) { CheckTable("math_reference.txt"); }

// Where a quadruple computation needs every one of its digits: long exponents, bases near 1,
// results next to overflow and underflow, exp near its limits, log near 0, 1 and the largest
// double, and the trigonometric keys up to 10^15.
TEST(Math, HardCasesAreTheNearestDoubleToo) { CheckTable("math_hard_cases.txt"); }

}  // namespace
}  // namespace calc::math
