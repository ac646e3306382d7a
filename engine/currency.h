#pragma once
// Currency: an exact decimal with four fraction digits, held as a signed 64-bit
// count of ten-thousandths (so 2.5 is stored as 25000). Arithmetic that leaves the
// range throws StepFailure instead of wrapping.

#include <compare>
#include <cstdint>

namespace calc {

struct Currency {
    static constexpr std::int64_t kScale = 10'000;

    std::int64_t ticks = 0;  // the value times 10,000

    static constexpr Currency fromTicks(std::int64_t t) { return Currency{t}; }
    constexpr bool isZero() const { return ticks == 0; }
    friend constexpr auto operator<=>(Currency, Currency) = default;
};

inline constexpr Currency kCurrencyMax{INT64_MAX};  //  922337203685477.5807
inline constexpr Currency kCurrencyMin{INT64_MIN};  // -922337203685477.5808

Currency operator+(Currency a, Currency b);
Currency operator-(Currency a, Currency b);
// The exact product, rounded to four fraction digits.
Currency operator*(Currency a, Currency b);

}  // namespace calc
