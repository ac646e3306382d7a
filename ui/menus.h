#pragma once
// The menu bar of Form1, entry by entry in its order, as it is when created:
// every entry enabled, none checked. Start-up then sets the states it needs.

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/table_index.h"

namespace ui {

enum class MenuEntryKind { Menu, Item, Separator };

// What an item runs when chosen. The menus themselves only open their lists.
enum class MenuCommand { None, Exit, StandardView, ScientificView, ChooseColor, SwitchLanguage, About };

enum class Modifier { None, Ctrl };

// A modifier and a capital letter or digit, which each front-end turns into its own key code.
struct Shortcut {
    Modifier modifier = Modifier::None;
    char key = '\0';

    constexpr bool empty() const { return key == '\0'; }
};

struct MenuEntry {
    MenuEntryKind kind;
    std::string_view name;
    std::string_view caption;  // a separator is a plain line without one
    Shortcut shortcut;
    bool checkable;
    MenuCommand command;
    // Whether its command opens a modal box, which waits for the user (see Form1View).
    bool opensModalBox = false;
};

inline constexpr auto kMenuEntries = std::to_array<MenuEntry>({
    {MenuEntryKind::Menu, "File", "File", {}, false, MenuCommand::None},
    {MenuEntryKind::Item, "ExitItem", "Exit", {Modifier::Ctrl, 'X'}, false, MenuCommand::Exit},
    {MenuEntryKind::Menu, "View", "View", {}, false, MenuCommand::None},
    {MenuEntryKind::Item, "standard", "Standard", {Modifier::Ctrl, 'S'}, true, MenuCommand::StandardView},
    {MenuEntryKind::Item, "Sci", "Scientific", {Modifier::Ctrl, 'P'}, true, MenuCommand::ScientificView},
    {MenuEntryKind::Separator, "line", "", {}, false, MenuCommand::None},
    {MenuEntryKind::Item, "Color", "Color", {Modifier::Ctrl, 'C'}, false, MenuCommand::ChooseColor, true},
    {MenuEntryKind::Item, "Fontitem", "Font", {Modifier::Ctrl, 'F'}, false, MenuCommand::None},
    {MenuEntryKind::Separator, "lin", "", {}, false, MenuCommand::None},
    {MenuEntryKind::Item, "Lang", "English", {Modifier::Ctrl, 'L'}, false, MenuCommand::SwitchLanguage},
    {MenuEntryKind::Menu, "Help", "Help", {}, false, MenuCommand::None},
    {MenuEntryKind::Item, "Ab", "About", {Modifier::Ctrl, 'A'}, false, MenuCommand::About, true},
});

// Items and separators go into the menu above them, so the table starts with a menu.
static_assert(kMenuEntries.front().kind == MenuEntryKind::Menu, "the menu table must start with a menu");

// A menu entry as other tables and the window name it: its row in kMenuEntries.
struct MenuRef {
    template <std::size_t N>
    consteval MenuRef(const char (&name)[N]) : index(IndexOfName(kMenuEntries, std::string_view(name, N - 1))) {}

    std::size_t index;
};

}  // namespace ui
