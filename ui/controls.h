#pragma once
// Every control of Form1 with its figures, in twips. Each window front-end builds
// the window from these tables alone, so they are the one place to read or check a
// figure.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/keys.h"
#include "ui/table_index.h"
#include "ui/twips.h"

namespace ui {

// The window. Its outer widths include the frame.
inline constexpr int kClientWidthWhenCreated = 5985;
inline constexpr int kClientHeight = 3090;  // below the menu bar, never changed
// Where the client area's top-left corner starts on the screen; the window
// system may place the window elsewhere (Wayland always does).
inline constexpr int kClientLeftWhenCreated = 4095;
inline constexpr int kClientTopWhenCreated = 2895;
inline constexpr int kOuterWidthAfterStartUp = 3345;
inline constexpr int kOuterWidthStandard = 3360;
inline constexpr int kOuterWidthScientific = 5985;

// The display T1.
inline constexpr TwipsRect kDisplayRect{120, 120, 3015, 375};
inline constexpr std::string_view kDisplayAccessibleName = "Display";
inline constexpr int kDisplayWidthStandard = 3015;
inline constexpr int kDisplayWidthScientific = 5660;
inline constexpr int kDisplayHeight = 375;

// The fonts' sizes; each front-end picks a face with the Persian glyphs.
inline constexpr double kDisplayPointSize = 12;
inline constexpr double kKeyPointSize = 8.25;

// The banner's clock.
inline constexpr int kTimer1IntervalMs = 100;

// The two outlines drawn beneath the controls.
struct FrameControl {
    std::string_view name;
    TwipsRect rect;
};

inline constexpr auto kFrameControls = std::to_array<FrameControl>({
    {"Shape1", {0, 0, 5900, 3015}}, {"Shape2", {3360, 720, 2415, 2175}},  // frames the scientific block
});

// The keys: the standard block first, then the scientific block. Neighbours
// overlap by one pixel. A key without a Key is disabled and runs nothing.
struct KeyControl {
    std::string_view name;
    std::string_view caption;
    // What a screen reader says in English: the caption is terse, "_" is "Subtract".
    // In another language a key with a tool tip is named by its tool tip.
    std::string_view accessibleName;
    TwipsRect rect;
    int focusOrder;
    std::optional<calc::Key> key;
};

inline constexpr auto kKeyControls = std::to_array<KeyControl>({
    {"Command1", "Back Space", "Back Space", {120, 600, 1095, 375}, 1, calc::Key::BackSpace},
    {"Command2", "CE", "Clear entry", {1200, 600, 975, 375}, 2, std::nullopt},
    {"Command3", "Cel", "Clear", {2160, 600, 975, 375}, 3, calc::Key::Cel},
    {"Command4", "7", "7", {120, 960, 615, 495}, 4, calc::Key::Digit7},
    {"Command5", "8", "8", {720, 960, 615, 495}, 5, calc::Key::Digit8},
    {"Command6", "9", "9", {1320, 960, 615, 495}, 6, calc::Key::Digit9},
    {"Command7", "/", "Divide", {1920, 960, 615, 495}, 7, calc::Key::Divide},
    {"Command8", "^", "Power", {2520, 960, 615, 495}, 8, calc::Key::Power},
    {"Command9", "4", "4", {120, 1440, 615, 495}, 9, calc::Key::Digit4},
    {"Command10", "5", "5", {720, 1440, 615, 495}, 10, calc::Key::Digit5},
    {"Command11", "6", "6", {1320, 1440, 615, 495}, 11, calc::Key::Digit6},
    {"Command12", "*", "Multiply", {1920, 1440, 615, 495}, 12, calc::Key::Multiply},
    {"Command13", "Sqr", "Square root", {2520, 1440, 615, 495}, 13, calc::Key::Sqr},
    {"Command14", "1", "1", {120, 1920, 615, 495}, 14, calc::Key::Digit1},
    {"Command15", "2", "2", {720, 1920, 615, 495}, 15, calc::Key::Digit2},
    {"Command16", "3", "3", {1320, 1920, 615, 495}, 16, calc::Key::Digit3},
    {"Command17", "_", "Subtract", {1920, 1920, 615, 495}, 17, calc::Key::Subtract},
    {"Command23", "+", "Add", {2520, 1920, 615, 975}, 22, calc::Key::Add},  // two rows high
    {"Command19", "0", "0", {120, 2400, 615, 495}, 18, calc::Key::Zero},
    {"Command20", "+/-", "Change sign", {720, 2400, 615, 495}, 19, calc::Key::Sign},
    {"Command21", ".", "Decimal point", {1320, 2400, 615, 495}, 20, calc::Key::Point},
    {"Command22", "=", "Equals", {1920, 2400, 615, 495}, 21, calc::Key::Equals},
    {"Command18", "Sin", "Sine", {3480, 840, 735, 495}, 23, calc::Key::Sin},
    {"Command24", "Cos", "Cosine", {4200, 840, 735, 495}, 24, calc::Key::Cos},
    {"Command31", "Tan", "Tangent", {4920, 840, 735, 495}, 31, calc::Key::Tan},
    {"Command25", "Arc", "Arc tangent", {3480, 1320, 735, 495}, 25, calc::Key::Arc},
    {"Command26", "Log", "Natural logarithm", {4200, 1320, 735, 495}, 26, calc::Key::Log},
    {"Command32", "Abs", "Absolute value", {4920, 1320, 735, 495}, 32, calc::Key::Abs},
    {"Command27", "Int", "Integer part", {3480, 1800, 735, 495}, 27, calc::Key::Int},
    {"Command28", "Rond", "Round", {4200, 1800, 735, 495}, 28, calc::Key::Rond},
    {"Command33", "Exp", "Exponential", {4920, 1800, 735, 495}, 33, calc::Key::Exp},
    {"Command29", "Hex", "Hexadecimal", {3480, 2280, 735, 495}, 29, calc::Key::Hex},
    {"Command30", "Oct", "Octal", {4200, 2280, 735, 495}, 30, calc::Key::Oct},
    {"Command34", "CDec", "Decimal", {4920, 2280, 735, 495}, 34, calc::Key::CDec},
});

// A key control as other tables name it: its row in kKeyControls.
struct KeyRef {
    template <std::size_t N>
    consteval KeyRef(const char (&name)[N]) : index(IndexOfName(kKeyControls, std::string_view(name, N - 1))) {}

    std::size_t index;
};

}  // namespace ui
