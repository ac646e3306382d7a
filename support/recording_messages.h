#pragma once
// Stand-ins for the window's message boxes: every box is answered at once, and
// either remembered or forgotten.

#include <string>
#include <string_view>
#include <vector>

#include "engine/messages.h"

namespace calc {

struct ShownMessage {
    std::u16string text;
    std::u16string title;
    MessageStyle style;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class RecordingMessages final : public Messages {
public:
    // The id aside: a trace knows a message by what it shows.
    void ShowMessage(MessageId /*id*/, std::u16string_view text, std::u16string_view title,
                     MessageStyle style) override {
        shown.push_back({std::u16string(text), std::u16string(title), style});
    }

    std::vector<ShownMessage> shown;
};

class NoMessages final : public Messages {
public:
    void ShowMessage(MessageId, std::u16string_view, std::u16string_view, MessageStyle) override {}
};

}  // namespace calc
