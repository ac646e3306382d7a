#pragma once
// Every control of Form1 with its figures, in twips. Each window front-end builds
// the window from these tables alone, so they are the one place to read or check a
// figure.

#include <algorithm>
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
// The frame on each side, where a front-end draws the frame itself (the page) or leaves
// it to the window system and cannot know it (Qt): the outer widths less both sides give
// the client width. The standard widths then end just past the standard block's margin
// and before the scientific frame; the scientific width shows both.
inline constexpr int kFrameSide = 45;
constexpr int ClientWidth(int outerWidth) { return outerWidth - 2 * kFrameSide; }

// The display T1.
// Its place and its size as created, which is its size in the standard view.
inline constexpr TwipsRect kDisplayRect{120, 120, 3015, 375};
inline constexpr int kDisplayWidthScientific = 5660;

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
// overlap by one pixel. A key shows the caption of its Key; a key without a Key
// shows its own caption, is disabled and runs nothing.
struct KeyControl {
    std::string_view name;
    std::optional<calc::Key> key;
    TwipsRect rect;
    int focusOrder;
    std::string_view captionWithoutKey = {};
};

inline constexpr auto kKeyControls = std::to_array<KeyControl>({
    {"Command1", calc::Key::BackSpace, {120, 600, 1095, 375}, 1},
    {"Command2", std::nullopt, {1200, 600, 975, 375}, 2, "CE"},
    {"Command3", calc::Key::Cel, {2160, 600, 975, 375}, 3},
    {"Command4", calc::Key::Digit7, {120, 960, 615, 495}, 4},
    {"Command5", calc::Key::Digit8, {720, 960, 615, 495}, 5},
    {"Command6", calc::Key::Digit9, {1320, 960, 615, 495}, 6},
    {"Command7", calc::Key::Divide, {1920, 960, 615, 495}, 7},
    {"Command8", calc::Key::Power, {2520, 960, 615, 495}, 8},
    {"Command9", calc::Key::Digit4, {120, 1440, 615, 495}, 9},
    {"Command10", calc::Key::Digit5, {720, 1440, 615, 495}, 10},
    {"Command11", calc::Key::Digit6, {1320, 1440, 615, 495}, 11},
    {"Command12", calc::Key::Multiply, {1920, 1440, 615, 495}, 12},
    {"Command13", calc::Key::Sqr, {2520, 1440, 615, 495}, 13},
    {"Command14", calc::Key::Digit1, {120, 1920, 615, 495}, 14},
    {"Command15", calc::Key::Digit2, {720, 1920, 615, 495}, 15},
    {"Command16", calc::Key::Digit3, {1320, 1920, 615, 495}, 16},
    {"Command17", calc::Key::Subtract, {1920, 1920, 615, 495}, 17},
    {"Command23", calc::Key::Add, {2520, 1920, 615, 975}, 22},  // two rows high
    {"Command19", calc::Key::Zero, {120, 2400, 615, 495}, 18},
    {"Command20", calc::Key::Sign, {720, 2400, 615, 495}, 19},
    {"Command21", calc::Key::Point, {1320, 2400, 615, 495}, 20},
    {"Command22", calc::Key::Equals, {1920, 2400, 615, 495}, 21},
    {"Command18", calc::Key::Sin, {3480, 840, 735, 495}, 23},
    {"Command24", calc::Key::Cos, {4200, 840, 735, 495}, 24},
    {"Command31", calc::Key::Tan, {4920, 840, 735, 495}, 31},
    {"Command25", calc::Key::Arc, {3480, 1320, 735, 495}, 25},
    {"Command26", calc::Key::Log, {4200, 1320, 735, 495}, 26},
    {"Command32", calc::Key::Abs, {4920, 1320, 735, 495}, 32},
    {"Command27", calc::Key::Int, {3480, 1800, 735, 495}, 27},
    {"Command28", calc::Key::Rond, {4200, 1800, 735, 495}, 28},
    {"Command33", calc::Key::Exp, {4920, 1800, 735, 495}, 33},
    {"Command29", calc::Key::Hex, {3480, 2280, 735, 495}, 29},
    {"Command30", calc::Key::Oct, {4200, 2280, 735, 495}, 30},
    {"Command34", calc::Key::CDec, {4920, 2280, 735, 495}, 34},
});

constexpr std::string_view Caption(const KeyControl& control) {
    return control.key ? calc::Caption(*control.key) : control.captionWithoutKey;
}

// No two keys show the same caption: a click by caption, as the tests and a user of
// speech control make it, would reach only one of them.
constexpr bool KeyCaptionsAreUnique() {
    for (std::size_t i = 0; i < kKeyControls.size(); ++i)
        for (std::size_t j = i + 1; j < kKeyControls.size(); ++j)
            if (Caption(kKeyControls[i]) == Caption(kKeyControls[j])) return false;
    return true;
}
static_assert(KeyCaptionsAreUnique(), "two keys show the same caption");

// The standard widths show the standard block with its margin (x = 3135 + 120) and none of Shape2.
static_assert(ClientWidth(kOuterWidthAfterStartUp) >= 3135 + 120 && ClientWidth(kOuterWidthStandard) >= 3135 + 120);
inline constexpr TwipsRect kShape2Rect = kFrameControls[IndexOfName(kFrameControls, "Shape2")].rect;
static_assert(ClientWidth(kOuterWidthStandard) <= kShape2Rect.left);
static_assert(ClientWidth(kOuterWidthScientific) >= kShape2Rect.left + kShape2Rect.width);

// Every key of the engine has exactly one control.
static_assert(std::ranges::all_of(calc::kKeys, [](const calc::KeyInfo& info) {
    return std::ranges::count(kKeyControls, std::optional(info.key), &KeyControl::key) == 1;
}));

// A key control as other tables and the front-ends name it: its row in kKeyControls.
struct KeyRef {
    template <std::size_t N>
    consteval KeyRef(const char (&name)[N]) : index(IndexOfName(kKeyControls, std::string_view(name, N - 1))) {}
    constexpr explicit KeyRef(std::size_t row) : index(row) {}

    friend constexpr bool operator==(KeyRef, KeyRef) = default;

    std::size_t index;
};

// The control of an engine key.
constexpr KeyRef ControlOf(calc::Key key) {
    return KeyRef(static_cast<std::size_t>(std::ranges::find(kKeyControls, std::optional(key), &KeyControl::key) -
                                           kKeyControls.begin()));
}

// The rows of kKeyControls in the order the keyboard focus runs through the keys,
// after the display.
inline constexpr auto kKeyRowsInFocusOrder = [] {
    std::array<std::size_t, kKeyControls.size()> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    std::ranges::sort(rows, {}, [](std::size_t row) { return kKeyControls[row].focusOrder; });
    return rows;
}();

// The two views are two widths of one window. The standard view is too narrow to
// show the scientific block, so its keys cannot be reached there.
struct ViewFigures {
    int outerWidth;
    int displayWidth;
    bool reachesFunctionKeys;
};

inline constexpr ViewFigures kStandardView{kOuterWidthStandard, kDisplayRect.width, false};
inline constexpr ViewFigures kScientificView{kOuterWidthScientific, kDisplayWidthScientific, true};

constexpr bool Reaches(const ViewFigures& view, const KeyControl& control) {
    return view.reachesFunctionKeys || !control.key || calc::KindOf(*control.key) != calc::KeyKind::Function;
}

}  // namespace ui
