#pragma once
// What a screen reader learns of a control beyond what Win32 tells it: a name where
// the control's own text says too little ("_" is "Subtract"), and that a key lies
// off the screen. Set through Active Accessibility's property service, which
// annotates a control by its handle.

#include <windows.h>

#include <oleacc.h>

#include <string_view>

#include "ui/win32/form1_system.h"

namespace ui::win32 {

// Makes a property service and hands over one reference to it: Active Accessibility's
// own, or a test's stand-in.
using PropertyServiceMaker = HRESULT (*)(IAccPropServices** service);
HRESULT MakePropertyService(IAccPropServices** service);

class Accessibility final : public Annotations {
public:
    // Joins COM on this thread for as long as it lives; the service itself is made
    // at the first annotation.
    explicit Accessibility(PropertyServiceMaker make = MakePropertyService);
    ~Accessibility() override;
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    void setName(HWND control, std::u16string_view name) override;
    void setOffScreen(HWND control, bool offScreen) override;
    void clear(HWND control) override;
    // The first refusal, S_OK while the service took every annotation.
    HRESULT result() const { return result_; }

private:
    IAccPropServices* service();
    void keep(HRESULT result);

    bool comJoined_;
    PropertyServiceMaker make_;
    IAccPropServices* service_ = nullptr;
    HRESULT result_ = S_OK;
};

}  // namespace ui::win32
