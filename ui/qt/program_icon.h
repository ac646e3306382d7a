#pragma once
// The window's icon: the sizes of the drawn PNGs that the build gives the window.

#include <QIcon>

namespace ui {

QIcon ProgramIcon();

}  // namespace ui
