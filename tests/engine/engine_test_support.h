#pragma once
// What the engine's tests share: the message recorder and text in UTF-8 for
// readable failures, and state comparison and printing for GoogleTest.

#include <ostream>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/currency.h"
#include "engine/keys.h"
#include "support/recording_messages.h"
#include "support/utf8.h"
#include "tests/window/expected.h"

namespace calc {

// The text the display's hidden key shows, as the window suite writes it.
using windowsuite::kBanner;

void PrintTo(const ShownMessage& message, std::ostream* out);

bool operator==(const CalcState& a, const CalcState& b);
void PrintTo(const CalcState& state, std::ostream* out);
void PrintTo(Currency value, std::ostream* out);

}  // namespace calc
