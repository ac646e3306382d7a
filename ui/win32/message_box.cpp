#include "ui/win32/message_box.h"

#include "ui/win32/win32_text.h"

namespace ui::win32 {

// The engine's style numbers are message box styles.
static_assert(static_cast<UINT>(calc::MessageStyle::Plain) == (MB_OK));
static_assert(static_cast<UINT>(calc::MessageStyle::Exclamation) == (MB_OK | MB_ICONEXCLAMATION));

void ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view title, calc::MessageStyle style) {
    MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), static_cast<UINT>(style));
}

}  // namespace ui::win32
