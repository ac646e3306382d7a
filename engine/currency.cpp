#include "engine/currency.h"

#include <cstdint>

#include "engine/rounding.h"
#include "engine/step_failure.h"

namespace calc {

namespace {

Currency FromWide(__int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) Fail();
    return Currency::fromTicks(static_cast<std::int64_t>(ticks));
}

}  // namespace

Currency operator+(Currency a, Currency b) { return FromWide(static_cast<__int128>(a.ticks) + b.ticks); }

Currency operator-(Currency a, Currency b) { return FromWide(static_cast<__int128>(a.ticks) - b.ticks); }

Currency operator*(Currency a, Currency b) {
    // Both factors carry a scale of 10,000, so the exact product carries 10,000^2.
    return FromWide(RoundedQuotient(static_cast<__int128>(a.ticks) * b.ticks, Currency::kScale));
}

}  // namespace calc
