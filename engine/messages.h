#pragma once
// The engine's only way to talk to the user: a modal message box that the window
// shows and tests record. The call returns when the box has been closed.

#include <string_view>

namespace calc {

enum class MessageStyle : int {
    Plain = 0,         // an OK button, no icon
    Exclamation = 48,  // an OK button and the exclamation icon
};

// Which message a box shows: the window's own division message (CalcState::Div_message,
// which the window sets in the language it shows) or a text of the engine's.
enum class MessageId {
    DivMessage,
    DivToZero,  // "=" dividing by zero
};

class Messages {
public:
    virtual ~Messages() = default;
    virtual void ShowMessage(MessageId id, std::u16string_view text, std::u16string_view title, MessageStyle style) = 0;
};

}  // namespace calc
