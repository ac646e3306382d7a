#pragma once
// The hidden key of the display: typing "a" or "A" puts a banner into the display,
// and each tick of Timer1 takes its last character away until nothing is left.
// It writes the display text and nothing else of the state.

#include <string_view>

#include "engine/calc_state.h"

class QTimer;

namespace ui {

inline constexpr std::u16string_view kBannerText = u" Qorvandel Love You             ";
static_assert(kBannerText.size() == 32);

class Banner {
public:
    Banner(calc::CalcState& state, QTimer& timer1) : state_(state), timer1_(timer1) {}

    // A character typed into the display. Returns whether it wrote the display.
    bool keyPress(char16_t code);
    // Shortens whatever the display holds, and stops the clock once it is empty.
    void tick();

private:
    calc::CalcState& state_;
    QTimer& timer1_;
};

}  // namespace ui
