#pragma once
// The menu bar of Form1, entry by entry in its order, as it is when created:
// every entry enabled, none checked. Start-up then sets the states it needs.

#include <array>
#include <string_view>

namespace ui {

enum class MenuEntryKind { Menu, Item, Separator };

// What an item runs when chosen. The menus themselves only open their lists.
enum class MenuCommand { None, Exit, StandardView, ScientificView, ChooseColor, SwitchLanguage, About };

struct MenuEntry {
    MenuEntryKind kind;
    std::string_view name;
    std::string_view caption;   // a separator is a plain line without one
    std::string_view shortcut;  // in Qt's portable key text; "" for none
    bool checkable;
    MenuCommand command;
};

inline constexpr std::array<MenuEntry, 12> kMenuEntries{{
    {MenuEntryKind::Menu, "File", "File", "", false, MenuCommand::None},
    {MenuEntryKind::Item, "ExitItem", "Exit", "Ctrl+X", false, MenuCommand::Exit},
    {MenuEntryKind::Menu, "View", "View", "", false, MenuCommand::None},
    {MenuEntryKind::Item, "standard", "Standard", "Ctrl+S", true, MenuCommand::StandardView},
    {MenuEntryKind::Item, "Sci", "Scientific", "Ctrl+P", true, MenuCommand::ScientificView},
    {MenuEntryKind::Separator, "line", "", "", false, MenuCommand::None},
    {MenuEntryKind::Item, "Color", "Color", "Ctrl+C", false, MenuCommand::ChooseColor},
    {MenuEntryKind::Item, "Fontitem", "Font", "Ctrl+F", false, MenuCommand::None},
    {MenuEntryKind::Separator, "lin", "", "", false, MenuCommand::None},
    {MenuEntryKind::Item, "Lang", "English", "Ctrl+L", false, MenuCommand::SwitchLanguage},
    {MenuEntryKind::Menu, "Help", "Help", "", false, MenuCommand::None},
    {MenuEntryKind::Item, "Ab", "About", "Ctrl+A", false, MenuCommand::About},
}};

}  // namespace ui
