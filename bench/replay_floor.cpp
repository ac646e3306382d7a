// calc-replay-floor: reads key lines as calc-replay does and writes a JSON line
// of the same shape for each, without computing anything: the key stands in for
// the display and the rest is fixed. What is left is the reading, the escaping
// and the writing, which is the least any replay must pay.
//
//   calc-replay-floor < keys.txt > /dev/null

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kChunk = 1 << 16;

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendLine(std::string& out, std::string_view key) {
    out += "{\"key\": ";
    AppendJsonString(out, key);
    out += ", \"display\": ";
    AppendJsonString(out, key);
    out +=
        ", \"first\": \"0\", \"second\": \"0\", \"op_value\": \"\", \"op_pending\": \"\", "
        "\"dot_state\": \".\", \"messages\": [], \"failed\": false}\n";
}

}  // namespace

int main() {
    std::string in(kChunk, '\0');
    std::string pending;  // a line cut by the end of a chunk
    std::string out;
    out.reserve(2 * kChunk);

    // As in the replay, an empty line prints nothing.
    auto line = [&](std::string_view key) {
        if (!key.empty()) AppendLine(out, key);
        if (out.size() >= kChunk) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    };

    while (std::size_t got = std::fread(in.data(), 1, in.size(), stdin)) {
        std::string_view chunk(in.data(), got);
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(end + 1)) {
            if (pending.empty()) {
                line(chunk.substr(0, end));
            } else {
                pending += chunk.substr(0, end);
                line(pending);
                pending.clear();
            }
        }
        pending += chunk;
    }
    line(pending);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
