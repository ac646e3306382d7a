/*
 * Annotates controls for screen readers through one COM property service, which service() creates
 * at the first setName() or setOffScreen(). Both pass their results to keep(), so result_ holds
 * the first one that was not S_OK, whether from creation or from an annotation. A refused
 * annotation does not stop later ones, but a failed creation does.
 */
#include "ui/win32/accessibility.h"

#include <array>

#include "ui/win32/win32_text.h"

namespace ui::win32 {

namespace {

const std::array<MSAAPROPID, 1> kState{PROPID_ACC_STATE};
const std::array<MSAAPROPID, 2> kEveryAnnotation{PROPID_ACC_NAME, PROPID_ACC_STATE};

}  // namespace

HRESULT MakePropertyService(IAccPropServices** service) {
    return CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                            reinterpret_cast<void**>(service));
}

// A thread that is already in COM keeps its apartment; only a call that joined is undone.
Accessibility::Accessibility(PropertyServiceMaker make)
    : comJoined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))), make_(make) {}

Accessibility::~Accessibility() {
    if (service_) service_->Release();
    // Comes after the release, as the service needs COM still running. S_FALSE from CoInitializeEx
    // (already joined in the same mode) counts as joined too and needs this matching call.
    if (comJoined_) CoUninitialize();
}

IAccPropServices* Accessibility::service() {
    // Made once: a service that could not be made is not tried for every control again.
    if (!service_ && result_ == S_OK) result_ = make_(&service_);
    return service_;
}

void Accessibility::keep(HRESULT result) {
    if (result_ == S_OK) result_ = result;
}

void Accessibility::setName(HWND control, std::u16string_view name) {
    if (IAccPropServices* const annotations = service())
        keep(annotations->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                         Wide(name).c_str()));
}

void Accessibility::setOffScreen(HWND control, bool offScreen) {
    IAccPropServices* const annotations = service();
    if (!annotations) return;
    if (!offScreen) {
        // Removes the state annotation alone, so a name given by setName() stays and the control's
        // own state is reported again.
        annotations->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kState.data(),
                                    static_cast<int>(kState.size()));
        return;
    }
    VARIANT state{};
    state.vt = VT_I4;
    state.lVal = STATE_SYSTEM_OFFSCREEN;
    keep(annotations->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_STATE, state));
}

// Tests service_ rather than calling service(), so a window that closes without annotations does
// not create the service just to remove nothing.
void Accessibility::clear(HWND control) {
    if (service_)
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kEveryAnnotation.data(),
                                 static_cast<int>(kEveryAnnotation.size()));
}

}  // namespace ui::win32
