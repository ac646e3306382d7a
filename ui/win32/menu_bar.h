#pragma once
// The menu bar and its accelerator table, both built from the menu table. Each
// entry's command id is its row in the table, so a WM_COMMAND leads straight back
// to the row.

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/menus.h"

namespace ui::win32 {

inline constexpr WORD kFirstMenuId = 1000;

constexpr WORD MenuId(std::size_t row) { return static_cast<WORD>(kFirstMenuId + row); }

class MenuBar {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU menu() const { return bar_; }
    HACCEL accelerators() const { return accelerators_; }

    // The row of a command id, or kMenuEntries.size() for an id that is not a menu item.
    static std::size_t Row(WORD id);

    // The caption without its shortcut.
    std::wstring caption(std::size_t row) const;
    void setCaption(std::size_t row, std::u16string_view caption);
    void setChecked(std::size_t row, bool checked);
    void setEnabled(std::size_t row, bool enabled);

private:
    struct Place {
        HMENU parent;
        UINT position;
    };

    HMENU bar_;
    HACCEL accelerators_;
    // The bar's own menu is destroyed with the window; until then it owns the lists.
    std::array<Place, kMenuEntries.size()> places_{};
};

}  // namespace ui::win32
