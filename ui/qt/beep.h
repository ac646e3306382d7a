#pragma once
// The sound of a failed key, in a file of its own so that a test links its own Beep,
// which counts, in place of this one: the window carries no hook for tests.

namespace ui {

void Beep();

}  // namespace ui
