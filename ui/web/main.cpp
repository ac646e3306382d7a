// The page's entry points: form1.js calls them, one event at a time, for the start and
// for each click, menu command, typed character and tick. Asyncify lets an event wait
// inside a modal box, so each returns a promise to the script.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>

#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/web/page.h"

std::optional<ui::web::Page>& ui::web::ThePage() {
    static std::optional<Page> page;
    return page;
}

using ui::web::ThePage;

extern "C" {

EMSCRIPTEN_KEEPALIVE void calc_start() {
    if (ThePage()) return;
    ThePage().emplace();
    ThePage()->presenter.start();
}

// A click of the key in row `row` of the control table; a row without a key runs nothing.
EMSCRIPTEN_KEEPALIVE void calc_press(int row) {
    if (!ThePage() || row < 0 || static_cast<std::size_t>(row) >= ui::kKeyControls.size()) return;
    if (const std::optional<calc::Key> key = ui::kKeyControls[static_cast<std::size_t>(row)].key)
        ThePage()->presenter.pressKey(*key);
}

// The menu entry in row `row` of the menu table chosen; the script passes only enabled items.
EMSCRIPTEN_KEEPALIVE void calc_choose(int row) {
    if (!ThePage() || row < 0 || static_cast<std::size_t>(row) >= ui::kMenuEntries.size()) return;
    ThePage()->presenter.choose(ui::kMenuEntries[static_cast<std::size_t>(row)].command);
}

// A UTF-16 code unit typed while the display has the focus.
EMSCRIPTEN_KEEPALIVE void calc_type(int character) {
    if (!ThePage() || character < 0 || character > 0xFFFF) return;
    ThePage()->presenter.typeIntoDisplay(static_cast<char16_t>(character));
}

EMSCRIPTEN_KEEPALIVE void calc_tick() {
    if (ThePage()) ThePage()->presenter.tickTimer1();
}
}
