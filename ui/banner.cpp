/*
 * Puts the banner into the display and shortens the display tick by tick.
 */
#include "ui/banner.h"

namespace ui {

bool BannerKeyPress(calc::CalcState& state, char16_t code) {
    if (code != u'a' && code != u'A') return false;
    state.Display = kBannerText;
    return true;
}

bool BannerTick(calc::CalcState& state) {
    // pop_back needs a non-empty string.
    if (!state.Display.empty()) state.Display.pop_back();
    return state.Display.empty();
}

}  // namespace ui
