#pragma once
// What the engine's tests share: a recorder for the message boxes, text in UTF-8
// for readable failures, and state comparison and printing for GoogleTest.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "engine/currency.h"
#include "engine/keys.h"
#include "engine/messages.h"

namespace calc {

// The text the display's hidden key shows.
inline constexpr std::u16string_view kBanner = u" Qorvandel Love You             ";

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

struct ShownMessage {
    std::u16string text;
    std::u16string title;
    MessageStyle style;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};
void PrintTo(const ShownMessage& message, std::ostream* out);

// Answers every box at once and remembers what it showed.
class RecordingMessages : public Messages {
public:
    std::vector<ShownMessage> shown;
    void ShowMessage(std::u16string_view text, std::u16string_view title, MessageStyle style) override {
        shown.push_back({std::u16string(text), std::u16string(title), style});
    }
};

bool operator==(const CalcState& a, const CalcState& b);
void PrintTo(const CalcState& state, std::ostream* out);
void PrintTo(Currency value, std::ostream* out);

}  // namespace calc
