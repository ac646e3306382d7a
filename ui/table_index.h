#pragma once
// How one table names a row of another: by the row's name, looked up while compiling.
// A name that no row carries does not compile, and nothing is looked up at run time.

#include <cstddef>
#include <string_view>

namespace ui {

template <typename Table>
consteval std::size_t IndexOfName(const Table& table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return i;
    throw "no row of the table has this name";
}

}  // namespace ui
