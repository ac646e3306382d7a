#pragma once
// The engine's messages as message boxes, modal to the window.

#include <windows.h>

#include "engine/messages.h"

namespace ui::win32 {

class ModalMessages final : public calc::Messages {
public:
    explicit ModalMessages(HWND owner) : owner_(owner) {}

    // Returns when the user has closed the box.
    void ShowMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style) override;

private:
    HWND owner_;
};

}  // namespace ui::win32
