// Writes the key traces as JSON for the page's tests (page_test.py), through the same
// reader as the engine's tests: each case with its steps, each key as the name of its
// control, and what the step expects.
//   trace-json TRACE_FOLDER OUTPUT

#include <cstdio>
#include <string>
#include <string_view>

#include "support/trace_file.h"
#include "tools/replay/json_text.h"
#include "ui/controls.h"

namespace {

// JsonStringBound sizes the buffer for the longest result, WriteJsonString fills it and returns
// the end of what it wrote, and the second resize cuts off the rest. The callers add no quotation
// marks of their own, so the result has to include them.
std::string Json(std::u16string_view text) {
    std::string out(replay::JsonStringBound(text.size()), '\0');
    out.resize(static_cast<std::size_t>(replay::WriteJsonString(out.data(), text) - out.data()));
    return out;
}

// Widens byte by byte, one char to one UTF-16 unit. That is right for ASCII alone: the bytes of a
// longer UTF-8 sequence would become separate wrong characters.
std::string Json(std::string_view ascii) { return Json(std::u16string(ascii.begin(), ascii.end())); }

}  // namespace

// Builds the whole text in memory and opens the output last, so a trace that cannot be read leaves
// an existing output file as it was. Returns 2 for wrong arguments, 1 for a bad trace or a failed
// write, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: trace-json TRACE_FOLDER OUTPUT\n", stderr);
        return 2;
    }
    std::string out = "[\n";
    for (const calc::TraceCase& trace : calc::ReadTraces(argv[1])) {
        if (!trace.error.empty()) {
            std::fprintf(stderr, "%s\n", trace.error.c_str());
            return 1;
        }
        // The opening "[\n" is 2 characters long, so anything longer means that a case is already
        // there and needs a comma after it.
        if (out.size() > 2) out += ",\n";
        out += "{\"name\": " + Json(trace.name) +
               ", \"where\": " + Json(trace.file + ".trace:" + std::to_string(trace.line)) + ", \"steps\": [";
        for (std::size_t s = 0; s < trace.steps.size(); ++s) {
            const calc::TraceStep& step = trace.steps[s];
            out += s ? ", " : "";
            out += "{\"line\": " + std::to_string(step.line) + ", \"keys\": [";
            for (std::size_t k = 0; k < step.keys.size(); ++k)
                out += (k ? ", " : "") + Json(ui::kKeyControls[ui::ControlOf(step.keys[k]).index].name);
            out += "], \"display\": " + Json(step.display) + ", \"failed\": " + (step.failed ? "true" : "false");
            out += ", \"messages\": [";
            // The separator is made a std::string first because a string literal follows it, and
            // two character pointers cannot be added. The keys and members need no such step,
            // since a std::string follows theirs.
            for (std::size_t m = 0; m < step.messages.size(); ++m)
                out += std::string(m ? ", " : "") + "{\"text\": " + Json(step.messages[m].text) +
                       ", \"title\": " + Json(step.messages[m].title) + ", \"icon\": " +
                       (step.messages[m].style == calc::MessageStyle::Exclamation ? "\"exclamation\"" : "\"none\"") +
                       "}";
            out += "], \"state\": {";
            for (std::size_t m = 0; m < step.members.size(); ++m)
                out += (m ? ", " : "") + Json(step.members[m].first) + ": " + Json(step.members[m].second);
            out += "}}";
        }
        out += "]}";
    }
    out += "\n]\n";
    // Binary mode keeps each "\n" a single byte on every platform.
    std::FILE* file = std::fopen(argv[2], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose stands first so that it runs even after a short write. It also flushes the buffer, so
    // a full disk may show up only here.
    return std::fclose(file) == 0 && written ? 0 : 1;
}
