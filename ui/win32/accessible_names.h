#pragma once
// Names that a screen reader reads for the window's controls, where a control's own
// text says too little ("_" is "Subtract"): set through Active Accessibility's
// property service, which annotates a control by its handle.

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace ui::win32 {

class AccessibleNames {
public:
    // Joins COM on this thread for as long as it lives; the service itself is made
    // at the first name.
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // Where the service refuses a name, a screen reader hears the control's own text.
    void set(HWND control, std::u16string_view name);
    // Takes a control's name away again, before the control goes.
    void clear(HWND control);
    // The first refusal, S_OK while the service took every name.
    HRESULT result() const { return result_; }

private:
    IAccPropServices* service();

    bool comJoined_;
    IAccPropServices* service_ = nullptr;
    HRESULT result_ = S_OK;
};

}  // namespace ui::win32
