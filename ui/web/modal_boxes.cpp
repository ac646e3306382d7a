/*
 * Hands the page's message and colour boxes to the script object Module.form1 and returns the
 * colour answer to C++. The strings cross as pointers into the program's memory and become script
 * strings before the wait begins.
 */
#include "ui/web/modal_boxes.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Each box suspends the running event (Asyncify) until the user closes it.
EM_ASYNC_JS(void, AwaitMessageBox,
            (const char16_t* text, const char16_t* title, int exclamation, const char* tag, int rightToLeft), {
                await Module.form1.showMessage(UTF16ToString(text), UTF16ToString(title), !!exclamation,
                                               UTF8ToString(tag), !!rightToLeft);
            });
// The script's number is returned unconverted, so chooseColour itself has to yield -1 for a
// cancel.
EM_ASYNC_JS(int, AwaitColourBox, (int current), { return await Module.form1.chooseColour(current); });

namespace ui::web {

void ShowMessageBox(const std::u16string& text, const std::u16string& title, bool exclamation, const std::string& tag,
                    bool rightToLeft) {
    AwaitMessageBox(text.c_str(), title.c_str(), exclamation, tag.c_str(), rightToLeft);
}

int ChooseColourBox(int current) { return AwaitColourBox(current); }

}  // namespace ui::web
