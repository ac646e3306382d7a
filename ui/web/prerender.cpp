// The page as it stands after start-up, written at build time into the page that is served,
// so that the whole window shows in the browser's first paint instead of after the program
// has loaded: the page's own view and presenter, run under Node.js on a document of jsdom's.
// When the page's program starts, its Form1 takes this one's place (form1.cpp).
//
//     web-prerender TEMPLATE OUTPUT

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <stdexcept>

#include "ui/web/modal_boxes.h"
#include "ui/web/page.h"

// The template becomes the document that the view builds into. Of the browser's side of the
// page (form1.js), start-up reaches only the clock, which a served page leaves stopped, and the
// texts of its boxes, which the program gives it again when it starts in the browser.
EM_JS(void, OpenDocument, (const char* path), {
    const {JSDOM} = require('jsdom');
    Module.dom = new JSDOM(require('fs').readFileSync(UTF8ToString(path), 'utf8'));
    globalThis.window = Module.dom.window;
    globalThis.document = Module.dom.window.document;
    Module.form1 = {setTimer1Running : function(){}, setTexts : function(){}};
});
// Written as the browser writes the page back (offline.js): serialised, with no line after it,
// which a browser would read into the body.
EM_JS(void, SaveDocument, (const char* path),
      { require('fs').writeFileSync(UTF8ToString(path), Module.dom.serialize()); });

namespace ui::web {

namespace {

[[noreturn]] void NoBoxAtStart() {
    throw std::logic_error("a box at start-up, which a page drawn in advance cannot show");
}

}  // namespace

void ShowMessageBox(const std::u16string&, const std::u16string&, bool, const std::string&, bool) { NoBoxAtStart(); }

int ChooseColourBox(int) { NoBoxAtStart(); }

}  // namespace ui::web

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: web-prerender TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    OpenDocument(argv[1]);
    calc_start();
    SaveDocument(argv[2]);
    return 0;
}
