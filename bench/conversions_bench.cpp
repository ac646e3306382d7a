// The number conversions on what a calculator display really holds, each beside
// its floor: the standard library's std::to_chars / std::from_chars doing the
// same reading or writing on the same values.
//
// The engine's texts are UTF-16 (std::u16string, like the window's QString), while
// the standard functions work on char. The floors get their char copies built
// outside the timed loop and write into a char buffer, which is the least a
// caller must do; narrowing, widening and the returned string are part of what
// the engine's side is charged for.
//
// Run: build/bin/conversions_bench   (a ratio table follows the usual one)

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/conversions.h"
#include "engine/currency.h"
#include "floor_ratio_reporter.h"

namespace {

// Results as keys leave them: short whole numbers and decimals, quotients and
// roots with 15 digits, and magnitudes that need the exponent form.
const std::vector<double> kDoubles = {
    7,
    42,
    2024,
    -5,
    100,
    123456789,  // whole numbers
    0.5,
    2.5,
    3.14,
    -0.25,
    12.75,
    0.1 + 0.2,  // short decimals
    1.0 / 3,
    std::numbers::sqrt2,
    std::numbers::pi,  // 15 digits
    100.0 / 7,
    -2.0 / 3,
    std::numbers::e * 1000,
    1e16,
    1.5e-7,
    6.02214076e23,
    -1.23456789012345e-100,  // exponent form
    std::numeric_limits<double>::max(),
    0,
};

// Display texts: what the conversions write, plus what typing leaves ("0.",
// "12.", "007") and for the lenient reading a hexadecimal result and the empty
// display.
const std::vector<std::u16string> kNumberTexts = {
    u"7",
    u"42",
    u"2024",
    u"-5",
    u"100",
    u"123456789",
    u"0.5",
    u"2.5",
    u"3.14",
    u"-0.25",
    u"12.75",
    u"0.3",
    u"0.333333333333333",
    u"1.4142135623731",
    u"3.14159265358979",
    u"14.2857142857143",
    u"-0.666666666666667",
    u"2718.28182845905",
    u"1E+16",
    u"1.5E-07",
    u"6.02214076E+23",
    u"-1.23456789012345E-100",
    u"1.79769313486231E+308",
    u"0.",
    u"12.",
    u"007",
};
const std::vector<std::u16string> kLeadingTexts = [] {
    std::vector<std::u16string> texts = kNumberTexts;
    texts.insert(texts.end(), {u"FF", u"1A2B", u"", u"-"});
    return texts;
}();

// Currency values with 0 to 4 decimals, as stored operands and sums hold them.
const std::vector<std::u16string> kCurrencyTexts = {
    u"5",     u"-42",   u"1000000", u"2024",  u"2.5",    u"-0.75",       u"0.3",        u"12.25",
    u"19.99", u"-3.05", u"3.141",   u"0.125", u"0.0001", u"123456.7891", u"-9999.9999", u"922337203685477.5807",
};
const std::vector<calc::Currency> kCurrencies = [] {
    std::vector<calc::Currency> values;
    for (const std::u16string& text : kCurrencyTexts) values.push_back(calc::TextToCurrency(text));
    return values;
}();

std::vector<std::string> Narrowed(const std::vector<std::u16string>& texts) {
    std::vector<std::string> narrow;
    for (const std::u16string& text : texts) narrow.emplace_back(text.begin(), text.end());
    return narrow;
}

// Runs one conversion over the whole input set per iteration.
template <class Input, class Convert>
void OverInputs(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
    for (auto _ : state) {
        for (const Input& input : inputs) benchmark::DoNotOptimize(convert(input));
    }
    state.counters["values"] = double(inputs.size());
}

// The floors. A text that std::from_chars refuses ("", "-", "FF") costs it a
// refusal, as the lenient reading pays its 0. They are not inlined, so that
// each is called as the engine's functions are, across a call.
[[gnu::noinline]] double FromChars(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
[[gnu::noinline]] std::size_t DoubleToChars(double value) {
    std::array<char, 32> buffer;
    return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15).ptr -
           buffer.data();
}
[[gnu::noinline]] std::size_t TicksToChars(calc::Currency value) {
    std::array<char, 32> buffer;
    return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.ticks).ptr - buffer.data();
}

// Registers a conversion as NAME and its floor as NAME/floor (the name the
// reporter pairs them by). The inputs live as long as the program.
template <class Input, class FloorInput, class Convert, class Floor>
void RegisterWithFloor(const std::string& name, const std::vector<Input>& inputs, Convert convert,
                       const std::vector<FloorInput>& floorInputs, Floor floor) {
    benchmark::RegisterBenchmark(name.c_str(), [&inputs, convert](benchmark::State& s) {
        OverInputs(s, inputs, convert);
    })->ComputeStatistics(FloorRatioReporter::kFastest, FloorRatioReporter::Fastest);
    benchmark::RegisterBenchmark((name + std::string(FloorRatioReporter::kFloorSuffix)).c_str(),
                                 [&floorInputs, floor](benchmark::State& s) { OverInputs(s, floorInputs, floor); })
        ->ComputeStatistics(FloorRatioReporter::kFastest, FloorRatioReporter::Fastest);
}

void Register() {
    static const std::vector<std::string> numberChars = Narrowed(kNumberTexts);
    static const std::vector<std::string> leadingChars = Narrowed(kLeadingTexts);
    static const std::vector<std::string> currencyChars = Narrowed(kCurrencyTexts);
    RegisterWithFloor("DoubleToText", kDoubles, calc::DoubleToText, kDoubles, DoubleToChars);
    RegisterWithFloor("TextToDouble", kNumberTexts, calc::TextToDouble, numberChars, FromChars);
    RegisterWithFloor("LeadingNumber", kLeadingTexts, calc::LeadingNumber, leadingChars, FromChars);
    RegisterWithFloor("TextToCurrency", kCurrencyTexts, calc::TextToCurrency, currencyChars, FromChars);
    RegisterWithFloor("CurrencyToText", kCurrencies, calc::CurrencyToText, kCurrencies, TicksToChars);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Register();
    FloorRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
