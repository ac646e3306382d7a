#pragma once
// The one option a probe takes before the program it starts: "--NAME NUMBER".

#include <charconv>
#include <string_view>

// Reads a leading "--NAME NUMBER" into `value` (left as it is without the option) and returns the index of
// the first argument after the option, or argc when the number is not one, so that the usage is shown.
inline int ReadLeadingOption(int argc, char** argv, std::string_view name, int& value) {
    if (argc <= 2 || std::string_view(argv[1]) != name) return 1;
    const std::string_view text(argv[2]);
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return argc;
    return 3;
}
