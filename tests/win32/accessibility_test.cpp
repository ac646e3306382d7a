// What the window's accessibility layer hands the property service, seen through a
// stand-in service: Wine's keeps nothing. The service is made once and released, each
// name reaches its control, and a key off the screen has that state alone.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ui/win32/accessibility.h"

namespace {

// An empty optional means that no state was given, which differs from a state of 0.
struct Kept {
    std::wstring name;
    std::optional<LONG> state;
};

// Keeps each control's annotations, and counts the services made and still held.
class StandInService final : public IAccPropServices {
public:
    // Static, because the layer makes and releases the service itself: the tests need to read
    // these after the object is gone.
    static inline int made = 0;
    static inline int held = 0;
    static inline std::map<HWND, Kept> kept;

    StandInService() { ++held; }

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        if (id != IID_IUnknown && id != IID_IAccPropServices) return E_NOINTERFACE;
        *object = this;
        // The pointer handed out carries a reference of its own, which the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        // The count is copied first, because references_ may not be read once the object has
        // deleted itself.
        const ULONG left = --references_;
        if (left == 0) {
            --held;
            delete this;
        }
        return left;
    }

    HRESULT WINAPI SetHwndProp(HWND control, DWORD, DWORD, MSAAPROPID property, VARIANT value) override {
        // Anything but a 32-bit integer state is refused, so a call with the wrong property or
        // type leaves nothing in `kept` and fails the expectations.
        if (property != PROPID_ACC_STATE || value.vt != VT_I4) return E_INVALIDARG;
        kept[control].state = value.lVal;
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropStr(HWND control, DWORD, DWORD, MSAAPROPID property, LPCWSTR text) override {
        if (property != PROPID_ACC_NAME) return E_INVALIDARG;
        // The text is copied, so the caller's string need not outlive the call.
        kept[control].name = text;
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND control, DWORD, DWORD, const MSAAPROPID* properties, int count) override {
        for (int i = 0; i < count; ++i) {
            // Each listed property is cleared by itself: clearing the state leaves the name, and
            // the reverse.
            if (properties[i] == PROPID_ACC_NAME) kept[control].name.clear();
            if (properties[i] == PROPID_ACC_STATE) kept[control].state.reset();
        }
        return S_OK;
    }

    // The remaining methods keep nothing and answer E_NOTIMPL; a layer that moved to one of them
    // would find its annotations missing here.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }

private:
    // Starts at one for the reference that the maker hands to its caller, so MakeStandIn calls no
    // AddRef and a single Release deletes the object.
    ULONG references_ = 1;
};

// Passed to the layer in place of the real maker; counting here shows how often the layer asks for
// a service.
HRESULT MakeStandIn(IAccPropServices** service) {
    ++StandInService::made;
    *service = new StandInService;
    return S_OK;
}

class AccessibilityLayer : public testing::Test {
protected:
    void SetUp() override {
        // `held` is not reset: it has to return to zero through releases, so a service that an
        // earlier test left behind would still show.
        StandInService::made = 0;
        StandInService::kept.clear();
    }
    // Handles the stand-in only keeps, never uses.
    const HWND subtract_ = reinterpret_cast<HWND>(0x10);
    const HWND sin_ = reinterpret_cast<HWND>(0x20);
};

TEST_F(AccessibilityLayer, TheServiceIsMadeOnceAndReleased) {
    {
        // The inner scope destroys the layer before `held` is checked, so its destructor must have
        // released the service by then.
        ui::win32::Accessibility layer(MakeStandIn);
        EXPECT_EQ(StandInService::made, 0) << "made before the first annotation";
        layer.setName(subtract_, u"Subtract");
        layer.setName(sin_, u"Sin");
        layer.setOffScreen(sin_, true);
        layer.setOffScreen(sin_, false);
        // A second name for the same control, in Arabic script, must go through the service
        // already made.
        layer.setName(subtract_, u"\u062A\u0641\u0631\u064A\u0642");
        layer.clear(sin_);
        EXPECT_EQ(StandInService::made, 1);
        EXPECT_EQ(layer.result(), S_OK);
    }
    EXPECT_EQ(StandInService::held, 0) << "a service still held";
}

// Follows one key through off screen, back on and cleared, while the other has a name alone, so an
// annotation sent to the wrong control would show.
TEST_F(AccessibilityLayer, NamesAndTheOffScreenStateReachTheirControls) {
    ui::win32::Accessibility layer(MakeStandIn);
    layer.setName(subtract_, u"Subtract");
    layer.setName(sin_, u"Sin");
    layer.setOffScreen(sin_, true);
    EXPECT_EQ(StandInService::kept[subtract_].name, L"Subtract");
    EXPECT_FALSE(StandInService::kept[subtract_].state.has_value());
    EXPECT_EQ(StandInService::kept[sin_].name, L"Sin");
    // Compared for equality, so any further state bit beside the off-screen one fails.
    EXPECT_EQ(StandInService::kept[sin_].state, LONG{STATE_SYSTEM_OFFSCREEN});

    layer.setOffScreen(sin_, false);
    EXPECT_FALSE(StandInService::kept[sin_].state.has_value()) << "back on the screen, the key's own states count";
    // Taking the state away must not take the name with it; clear() below is what empties the
    // name.
    EXPECT_EQ(StandInService::kept[sin_].name, L"Sin");
    layer.clear(sin_);
    EXPECT_EQ(StandInService::kept[sin_].name, L"");
}

}  // namespace
