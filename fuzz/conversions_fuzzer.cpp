// The conversions between display text and numbers, on random texts and values.
// The texts are mostly made of the characters numbers are made of, so that numbers
// of every shape are common; one input in eight is raw UTF-16 instead. Each input
// also gives a double and a Currency value, whose texts must read back.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversions.h"
#include "engine/currency.h"
#include "engine/step_failure.h"

namespace {

using namespace calc;

// What is being checked, innermost last, printed with a violation.
std::vector<std::string> subjects;

struct Subject {
    explicit Subject(std::string description) { subjects.push_back(std::move(description)); }
    ~Subject() { subjects.pop_back(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
};

std::string Quoted(std::u16string_view text) {
    std::string quoted = "\"";
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7f) {
            quoted += static_cast<char>(c);
        } else {
            std::array<char, 8> escape;
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
            quoted += escape.data();
        }
    }
    return quoted + "\"";
}

std::string Described(double x) {
    std::array<char, 64> text;
    std::snprintf(text.data(), text.size(), "double %.17g (%a)", x, x);
    return text.data();
}

void Expect(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "\nviolated: %s\n", rule);
    for (const std::string& subject : subjects) std::fprintf(stderr, "  in %s\n", subject.c_str());
    std::abort();
}

template <typename Result>
std::optional<Result> Attempt(Result (*conversion)(std::u16string_view), std::u16string_view text) {
    try {
        return conversion(text);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

std::optional<Currency> AttemptCurrency(double value) {
    try {
        return DoubleToCurrency(value);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

// Both failed, or both gave the same double (a zero with the same sign).
bool SameReading(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

std::u16string Widen(std::string_view chars) { return std::u16string(chars.begin(), chars.end()); }

// The number at the start of a text as this file reads the syntax
//   ["-"] digits with at most one "." (at least one digit) [("E"|"e") ["+"|"-"] digit+]
// and where its significant digits sit, which decides what reading it through a
// double can change.
struct NumberShape {
    std::size_t length = 0;      // of the longest number prefix; 0 when there is none
    int significant = 0;         // digits from the first to the last non-zero one; 0 for zero
    std::int64_t lastPower = 0;  // power of ten of the last non-zero digit
    char16_t lastDigit = u'0';

    std::int64_t leadPower() const { return lastPower + significant - 1; }
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

NumberShape ScanNumber(std::u16string_view text) {
    NumberShape shape;
    std::size_t at = text.starts_with(u'-') ? 1 : 0;
    std::int64_t digits = 0;
    std::int64_t beforePoint = -1;  // digits before the point, once there is one
    std::int64_t first = -1;
    std::int64_t last = -1;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (c == u'.' && beforePoint < 0) {
            beforePoint = digits;
        } else if (IsDigit(c)) {
            if (c != u'0') {
                if (first < 0) first = digits;
                last = digits;
                shape.lastDigit = c;
            }
            ++digits;
        } else {
            break;
        }
    }
    if (digits == 0) return shape;
    if (beforePoint < 0) beforePoint = digits;

    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        std::size_t e = at + 1;
        const bool negative = e < text.size() && text[e] == u'-';
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+')) ++e;
        const std::size_t exponentStart = e;
        for (; e < text.size() && IsDigit(text[e]); ++e) {
            if (exponent < 1'000'000'000'000) exponent = exponent * 10 + (text[e] - u'0');
        }
        if (e > exponentStart) {
            at = e;
            if (negative) exponent = -exponent;
        } else {
            exponent = 0;
        }
    }
    shape.length = at;
    if (first >= 0) {
        shape.significant = static_cast<int>(last - first + 1);
        shape.lastPower = exponent + beforePoint - 1 - last;
    }
    return shape;
}

// Reading the decimal directly and rounding a double to four fraction digits can
// differ only near a tie of the fourth fraction digit. With at most 15 significant
// digits a double lies nearer to its text than the text to any tie, unless the
// text lies on the grid of ten-thousandths and is too large for the double to keep
// four fraction digits, or is a tie itself.
bool ReadsTheSameThroughDouble(const NumberShape& n) {
    if (n.significant == 0) return true;
    if (n.significant > 15) return false;
    if (n.lastPower == -5 && n.lastDigit == u'5') return false;
    const bool wholeAndExact = n.lastPower >= 0 && n.leadPower() < 15;
    return n.leadPower() <= 10 || wholeAndExact;
}

void CheckText(std::u16string_view text) {
    const Subject subject("text " + Quoted(text));
    const NumberShape shape = ScanNumber(text);
    const std::optional<double> lenient = Attempt(LeadingNumber, text);
    const std::optional<double> strict = Attempt(TextToDouble, text);
    const std::optional<Currency> currency = Attempt(TextToCurrency, text);

    if (shape.length == 0) {
        Expect(lenient && *lenient == 0, "LeadingNumber of a text that does not begin with a number is 0");
    } else {
        Expect(SameReading(lenient, Attempt(TextToDouble, text.substr(0, shape.length))),
               "LeadingNumber reads the longest number at the start like TextToDouble");
    }

    const bool oneNumber = !text.empty() && shape.length == text.size();
    Expect(oneNumber || (!strict && !currency), "the strict readings refuse what is not one number");
    if (!oneNumber) return;

    // The largest double is about 1.8E+308, the Currency range about 9.2E+14.
    const bool zero = shape.significant == 0;
    if (zero || shape.leadPower() < 308) Expect(strict.has_value(), "TextToDouble reads a number in the double range");
    if (!zero && shape.leadPower() > 308) Expect(!strict, "TextToDouble fails beyond the double range");
    if (zero || shape.leadPower() < 14) Expect(currency.has_value(), "TextToCurrency reads a number in its range");
    if (!zero && shape.leadPower() > 14) Expect(!currency, "TextToCurrency fails beyond its range");

    if (ReadsTheSameThroughDouble(shape)) {
        const std::optional<Currency> throughDouble = strict ? AttemptCurrency(*strict) : std::nullopt;
        Expect(currency == throughDouble, "TextToCurrency agrees with DoubleToCurrency of TextToDouble");
    }
}

// x rounded to the 15 significant digits that DoubleToText shows, in C++'s form
// "d.ddddddddddddddde+dd".
std::string FifteenDigits(double x) {
    std::array<char, 32> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 14).ptr;
    return std::string(text.data(), end);
}

int DecimalExponent(std::string_view scientific) {
    std::string_view power = scientific.substr(scientific.find('e') + 1);
    if (power.starts_with('+')) power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    return exponent;
}

bool HasTrailingFractionZero(std::u16string_view mantissa) {
    return mantissa.find(u'.') != std::u16string_view::npos && (mantissa.ends_with(u'0') || mantissa.ends_with(u'.'));
}

void CheckDoubleText(double x) {
    const Subject subject(Described(x));
    const std::u16string text = DoubleToText(x);
    CheckText(text);
    const Subject written("its text " + Quoted(text));
    Expect(ScanNumber(text).length == text.size(), "DoubleToText writes the number syntax");
    const std::optional<double> read = Attempt(TextToDouble, text);
    const std::string rounded = FifteenDigits(x);
    Expect(read.has_value(), "the text of a double reads back");
    // Only the few doubles next to the largest one round to 15 digits beyond the range.
    const std::optional<double> roundedRead = Attempt(TextToDouble, Widen(rounded));
    Expect(roundedRead ? *read == *roundedRead : std::fabs(*read - x) <= std::fabs(x) * 1e-14,
           "DoubleToText reads back as the value rounded to 15 digits");
    Expect(DoubleToText(*read) == text, "the text read back is written the same way");
    if (x == 0) {
        Expect(text == u"0", "any zero reads \"0\"");
        return;
    }

    Expect(text.starts_with(u'-') == (x < 0), "only a negative value has a sign");
    Expect(ScanNumber(text).significant <= 15, "at most 15 significant digits");
    const std::u16string_view magnitude = std::u16string_view(text).substr(x < 0 ? 1 : 0);
    const std::size_t e = magnitude.find(u'E');
    const std::u16string_view mantissa = magnitude.substr(0, e);
    Expect(!HasTrailingFractionZero(mantissa), "no trailing zeros, no trailing point");
    const int exponent = DecimalExponent(rounded);
    const bool plain = exponent >= -4 && exponent < 15;
    Expect(plain == (e == std::u16string_view::npos), "plain digits from 1E-04 to below 1E+15, an exponent beyond");
    if (plain) {
        Expect(exponent < 0 ? mantissa.starts_with(u"0.") : mantissa[0] != u'0',
               "one zero before the point of a fraction, none before a whole number");
        return;
    }
    Expect(mantissa[0] != u'0' && (mantissa.size() == 1 || mantissa[1] == u'.'),
           "one digit before the point of the exponent form");
    const std::u16string_view power = magnitude.substr(e + 1);
    Expect(power.size() >= 3 && (power[0] == u'+' || power[0] == u'-') && (power.size() == 3 || power[1] != u'0'),
           "the exponent has its sign and two digits, more only when needed");
}

// The double's exact value in decimal: no double needs more than 1074 fraction digits.
std::u16string ExactDecimal(double x) {
    std::array<char, 1200> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, 1074);
    Expect(result.ec == std::errc{}, "the exact decimal of a double fits its buffer");
    return Widen(std::string_view(text.data(), result.ptr - text.data()));
}

void CheckDoubleToCurrency(double x) {
    if (!(std::fabs(x) < 1e16)) return;  // far beyond the Currency range
    const Subject subject(Described(x));
    Expect(AttemptCurrency(x) == Attempt(TextToCurrency, ExactDecimal(x)),
           "DoubleToCurrency rounds the exact value like TextToCurrency rounds its decimal");
}

void CheckCurrencyText(Currency c) {
    const std::u16string text = CurrencyToText(c);
    const Subject subject("Currency of " + std::to_string(c.ticks) + " ticks, text " + Quoted(text));
    CheckText(text);
    Expect(ScanNumber(text).length == text.size() && text.find(u'E') == std::u16string::npos,
           "CurrencyToText writes plain digits of the number syntax");
    Expect(Attempt(TextToCurrency, text) == c, "CurrencyToText reads back exactly");
    Expect(Attempt(TextToDouble, text) == CurrencyToDouble(c), "CurrencyToDouble is the double nearest to the text");
    Expect(text.starts_with(u'-') == (c.ticks < 0), "only a negative value has a sign");
    const std::u16string_view digits = std::u16string_view(text).substr(c.ticks < 0 ? 1 : 0);
    const std::size_t point = digits.find(u'.');
    Expect(digits.size() == 1 || digits[0] != u'0' || point == 1, "no leading zeros");
    Expect(point == std::u16string_view::npos || digits.size() - point - 1 <= 4, "at most four fraction digits");
    Expect(!HasTrailingFractionZero(digits), "no trailing zeros, no trailing point");
    // Below 2^52 ticks the nearest double lies within half a tick.
    constexpr std::int64_t kHalfTickExact = std::int64_t{1} << 52;
    if (c.ticks > -kHalfTickExact && c.ticks < kHalfTickExact) {
        Expect(AttemptCurrency(CurrencyToDouble(c)) == c, "a Currency value survives the way through a double");
    }
}

std::u16string NumberLikeText(const std::vector<std::uint8_t>& bytes) {
    constexpr std::u16string_view kAlphabet = u"0123456789.-eE+A";
    std::u16string text;
    for (std::uint8_t byte : bytes) text += kAlphabet[byte % kAlphabet.size()];
    return text;
}

std::u16string RawText(const std::vector<std::uint8_t>& bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double x = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const Currency c = Currency::fromTicks(input.ConsumeIntegral<std::int64_t>());
    const bool raw = input.ConsumeIntegralInRange(0, 7) == 0;
    const std::vector<std::uint8_t> rest = input.ConsumeRemainingBytes<std::uint8_t>();

    CheckText(raw ? RawText(rest) : NumberLikeText(rest));
    if (std::isfinite(x)) {
        CheckDoubleText(x);
        CheckDoubleToCurrency(x);
    }
    CheckCurrencyText(c);
    return 0;
}
