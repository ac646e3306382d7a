#pragma once
// The engine's messages as modal message boxes owned by the window.

#include "engine/messages.h"

class QWidget;

namespace ui {

class ModalMessages final : public calc::Messages {
public:
    explicit ModalMessages(QWidget& owner) : owner_(owner) {}

    // Returns when the user has closed the box.
    void ShowMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style) override;

private:
    QWidget& owner_;
};

}  // namespace ui
