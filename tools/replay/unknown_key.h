#pragma once
// What calc-replay says about a line that names no key.

#include <cstddef>
#include <string>
#include <string_view>

namespace replay {

// At most this many bytes of the line are shown.
inline constexpr std::size_t kUnknownKeyShown = 80;

// `calc-replay: line N: unknown key "<line>"` and a line end. The line's first
// kUnknownKeyShown bytes are shown, followed by "..." when it is longer; every byte
// outside printable ASCII, and the quote and the backslash, is shown as \xHH, so
// that nothing read reaches the terminal as a control.
std::string UnknownKeyReport(std::size_t lineNumber, std::string_view line);

}  // namespace replay
