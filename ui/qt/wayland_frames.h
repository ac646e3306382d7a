#pragma once
// On Wayland a compositor draws window frames only where it offers server-side
// decorations (KDE does; GNOME and weston do not). Elsewhere Qt would draw a frame
// of its own, with a maximise button and a caption cut from its start; the window
// has a title bar of its own there instead.

class QMainWindow;

namespace ui {

// Before the window is first shown.
void UseOwnFrameWhereNeeded(QMainWindow& window);

}  // namespace ui
