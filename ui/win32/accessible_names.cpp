#include "ui/win32/accessible_names.h"

#include <array>
#include "ui/win32/win32_text.h"

namespace ui::win32 {

namespace {

// The properties that clear() takes away: the name alone.
const std::array<MSAAPROPID, 1> kNameProperty{PROPID_ACC_NAME};

}  // namespace

// A thread that is already in COM keeps its apartment; only a call that joined is undone.
AccessibleNames::AccessibleNames() : comJoined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

AccessibleNames::~AccessibleNames() {
    if (service_) service_->Release();
    if (comJoined_) CoUninitialize();
}

IAccPropServices* AccessibleNames::service() {
    // Made once: a service that could not be made is not tried for every name again.
    if (!service_ && result_ == S_OK)
        result_ = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&service_));
    return service_;
}

void AccessibleNames::set(HWND control, std::u16string_view name) {
    IAccPropServices* const names = service();
    if (!names) return;
    const HRESULT result = names->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                 PROPID_ACC_NAME, Wide(name).c_str());
    if (result_ == S_OK) result_ = result;
}

void AccessibleNames::clear(HWND control) {
    if (service_)
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty.data(),
                                 static_cast<int>(kNameProperty.size()));
}

}  // namespace ui::win32
