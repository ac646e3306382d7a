#include "ui/banner.h"

#include <QTimer>

namespace ui {

bool Banner::keyPress(char16_t code) {
    if (code != u'a' && code != u'A') return false;
    state_.Display = kBannerText;
    timer1_.start();
    return true;
}

void Banner::tick() {
    if (!state_.Display.empty()) state_.Display.pop_back();
    if (state_.Display.empty()) timer1_.stop();
}

}  // namespace ui
