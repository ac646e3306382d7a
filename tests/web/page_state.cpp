// The page's tests' own entry point, linked into the page's program as they build it
// (calc-web-test): a member of the calculator's state as the key traces name it ("first",
// "op_pending", ...), as the desktop windows' drivers read it; null for an unknown name.
// Valid until the next call.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "support/trace_file.h"
#include "ui/web/page.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char16_t* calc_state_member(const char* name) {
    static std::u16string member;
    if (!ui::web::ThePage() || !name) return nullptr;
    const std::optional<std::u16string> value = calc::StateMember(ui::web::ThePage()->presenter.state(), name);
    if (!value) return nullptr;
    member = *value;
    return member.c_str();
}
