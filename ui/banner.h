#pragma once
// The hidden key of the display: typing "a" or "A" puts a banner into the display,
// and each tick of the banner's clock (Timer1) takes its last character away until
// nothing is left. It writes the display text and nothing else of the state; the
// front-end starts and stops its clock as the two steps say.

#include <string_view>

#include "engine/calc_state.h"

namespace ui {

inline constexpr std::u16string_view kBannerText = u" Qorvandel Love You             ";
static_assert(kBannerText.size() == 32);

// A character typed into the display. Returns whether it showed the banner: the
// display then holds the whole banner text, and the clock is to run.
bool BannerKeyPress(calc::CalcState& state, char16_t code);

// Shortens whatever the display holds. Returns whether the display is now empty:
// the clock is then to stop.
bool BannerTick(calc::CalcState& state);

}  // namespace ui
