#pragma once
// The modal boxes of the page, shown by form1.js. The page's own build waits in each box
// until the user closes it (modal_boxes.cpp, Asyncify), as a desktop window's modal loop
// does; the window suite's build has them answered before they return.

#include <string>

namespace ui::web {

// tag and rightToLeft: the language of the text ("" when it is none of the tables').
void ShowMessageBox(const std::u16string& text, const std::u16string& title, bool exclamation, const std::string& tag,
                    bool rightToLeft);
// Returns 0xRRGGBB, or -1 when the user cancelled; current is -1 for none yet.
int ChooseColourBox(int current);

}  // namespace ui::web
