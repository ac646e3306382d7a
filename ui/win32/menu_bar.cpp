/*
 * Builds the menu bar and its accelerator table in one pass over the menu table, and notes for
 * each row the parent menu and position where its entry landed. Later reads and changes of
 * captions, checks and greying go through those noted places, so they hold only while no entry is
 * inserted or removed.
 */
#include "ui/win32/menu_bar.h"

#include <vector>

#include "ui/win32/win32_text.h"

namespace ui::win32 {

namespace {

// A capital letter or a digit is its own virtual-key code.
ACCEL Accelerator(Shortcut shortcut, WORD id) {
    const BYTE modifier = shortcut.modifier == Modifier::Ctrl ? FCONTROL : 0;
    return {static_cast<BYTE>(FVIRTKEY | modifier), static_cast<WORD>(shortcut.key), id};
}

// A menu item shows its shortcut after a tab, as Windows writes it.
std::wstring ItemText(std::wstring caption, Shortcut shortcut) {
    if (shortcut.empty()) return caption;
    caption += L'\t';
    if (shortcut.modifier == Modifier::Ctrl) caption += L"Ctrl+";
    return caption + static_cast<wchar_t>(shortcut.key);
}

}  // namespace

MenuBar::MenuBar() : bar_(CreateMenu()) {
    std::vector<ACCEL> accelerators;
    HMENU list = nullptr;
    UINT bar = 0;
    UINT inList = 0;
    // Row order matters: items and separators join the list opened by the last Menu row. Rows
    // Menu, Item, Separator, Menu get bar 0, list 0, list 1, bar 1.
    for (std::size_t row = 0; row < kMenuEntries.size(); ++row) {
        const MenuEntry& entry = kMenuEntries[row];
        const WORD id = MenuId(row);
        const std::wstring text = ItemText(Wide(entry.caption), entry.shortcut);
        switch (entry.kind) {
        case MenuEntryKind::Menu:
            list = CreatePopupMenu();
            AppendMenuW(bar_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(list), text.c_str());
            places_[row] = {bar_, bar++};
            inList = 0;
            break;
        case MenuEntryKind::Separator:
            AppendMenuW(list, MF_SEPARATOR, id, nullptr);
            places_[row] = {list, inList++};
            break;
        case MenuEntryKind::Item:
            AppendMenuW(list, MF_STRING, id, text.c_str());
            places_[row] = {list, inList++};
            break;
        }
        if (!entry.shortcut.empty()) accelerators.push_back(Accelerator(entry.shortcut, id));
    }
    accelerators_ = CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
}

MenuBar::~MenuBar() { DestroyAcceleratorTable(accelerators_); }

std::size_t MenuBar::Row(WORD id) {
    // The lower bound is tested first, so the subtraction can't go below zero: 1003 gives row 3.
    return id >= kFirstMenuId && id < MenuId(kMenuEntries.size()) ? id - kFirstMenuId : kMenuEntries.size();
}

std::wstring MenuBar::caption(std::size_t row) const {
    const Place& place = places_[row];
    // The first call only measures, and its length leaves out the terminator; hence the size plus
    // one below, which fills the string's own closing null.
    std::wstring text(static_cast<std::size_t>(GetMenuStringW(place.parent, place.position, nullptr, 0, MF_BYPOSITION)),
                      L'\0');
    GetMenuStringW(place.parent, place.position, text.data(), static_cast<int>(text.size() + 1), MF_BYPOSITION);
    // Without a tab, find returns npos and the whole text is kept.
    return text.substr(0, text.find(L'\t'));
}

void MenuBar::setCaption(std::size_t row, std::u16string_view caption) {
    // The new string replaces the entire item text, so the shortcut has to be appended again.
    std::wstring text = ItemText(Wide(caption), kMenuEntries[row].shortcut);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text.data();
    // TRUE makes the second argument a position rather than a command id.
    SetMenuItemInfoW(places_[row].parent, places_[row].position, TRUE, &item);
}

void MenuBar::setChecked(std::size_t row, bool checked) {
    CheckMenuItem(places_[row].parent, places_[row].position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MenuBar::setEnabled(std::size_t row, bool enabled) {
    EnableMenuItem(places_[row].parent, places_[row].position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace ui::win32
