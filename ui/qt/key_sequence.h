#pragma once
// A menu shortcut of the tables as Qt's key sequence.

#include <QKeySequence>

#include "ui/menus.h"

namespace ui {

inline QKeySequence ToKeySequence(Shortcut shortcut) {
    if (shortcut.empty()) return {};
    // Qt's codes of the capital letters and digits are their ASCII codes.
    const auto key = static_cast<Qt::Key>(shortcut.key);
    return QKeySequence(shortcut.modifier == Modifier::Ctrl ? QKeyCombination(Qt::ControlModifier, key)
                                                            : QKeyCombination(key));
}

}  // namespace ui
