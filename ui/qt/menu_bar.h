#pragma once
// Form1's menu bar beyond its entries: it keeps the height of its captions as
// created, its titles fill that height in either language, and F10 opens it, as
// it does on Windows and in most Linux toolkits.

class QMainWindow;

namespace ui {

// Once the window's menus are made.
void SetUpMenuBar(QMainWindow& window);

}  // namespace ui
