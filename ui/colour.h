#pragma once
// A colour as the colour dialog confirms it and the display shows it.

#include <cstdint>

namespace ui {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace ui
