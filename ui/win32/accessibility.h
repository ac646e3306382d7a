#pragma once
// What a screen reader learns of a control beyond what Win32 tells it: a name where
// the control's own text says too little ("_" is "Subtract"), and that a key lies
// off the screen. Set through Active Accessibility's property service, which
// annotates a control by its handle.

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace ui::win32 {

class Accessibility {
public:
    // Joins COM on this thread for as long as it lives; the service itself is made
    // at the first annotation.
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // Where the service refuses a name, a screen reader hears the control's own text.
    void setName(HWND control, std::u16string_view name);
    // Off the screen, a control has that state alone: it can be neither seen nor
    // focused. Back on it, the control's own states count again.
    void setOffScreen(HWND control, bool offScreen);
    // Takes a control's annotations away again, before the control goes.
    void clear(HWND control);
    // The first refusal, S_OK while the service took every annotation.
    HRESULT result() const { return result_; }

private:
    IAccPropServices* service();
    void keep(HRESULT result);

    bool comJoined_;
    IAccPropServices* service_ = nullptr;
    HRESULT result_ = S_OK;
};

}  // namespace ui::win32
