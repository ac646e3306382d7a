/*
 * Builds the report in one pass, cutting the line before escaping it, so no escape is ever split.
 */
#include "unknown_key.h"

namespace replay {

std::string UnknownKeyReport(std::size_t lineNumber, std::string_view line) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string report = "calc-replay: line " + std::to_string(lineNumber) + ": unknown key \"";
    for (const char c : line.substr(0, kUnknownKeyShown)) {
        // char may be signed; as unsigned, 0xE9 shifts to 0xE, a valid index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            report += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        } else {
            report += c;
        }
    }
    report += line.size() > kUnknownKeyShown ? "...\"\n" : "\"\n";
    return report;
}

}  // namespace replay
