#pragma once
// Engine texts (UTF-16) written as JSON string literals in UTF-8.

#include <cstddef>
#include <string_view>

namespace replay {

// The most bytes WriteJsonString writes for a text of this many UTF-16 code units.
constexpr std::size_t JsonStringBound(std::size_t codeUnits) { return 2 + 6 * codeUnits; }

// Writes the text in double quotes at out, escaping the quote, the backslash and
// control characters; returns the end of what it wrote. A lone surrogate, which
// UTF-8 cannot carry, is written as U+FFFD.
char* WriteJsonString(char* out, std::u16string_view text);

}  // namespace replay
