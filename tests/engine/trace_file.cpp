/*
 * Turns the text of .trace files into cases and steps, and hands reading problems back as cases
 * with an error set, so that they reach the caller in the same list. ReadTraces gathers and sorts
 * the files, ReadTraceFile splits each into cases, and ReadLine passes a line to the key or the
 * state reader, both of which consume it through a Tokens cursor. These line readers throw
 * BadLine; ReadTraceFile catches it, adds path and line number, and goes on with the next case.
 */
#include "trace_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "engine/conversions.h"

namespace calc {

namespace {

// A type of its own, so that the catch in ReadTraceFile takes malformed lines and lets other
// exceptions through.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The tokens after a key's caption or after "state": quoted texts and bare words.
class Tokens {
public:
    // Keeps a view, not a copy: the line must outlive the Tokens object.
    explicit Tokens(std::string_view text) : rest_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    // A bare word ends at a blank or at "=".
    std::string_view Word() {
        SkipBlanks();
        // find_first_of gives npos when neither character follows; min turns that into the
        // remaining length, which remove_prefix needs. The word is empty at the end of the text or
        // right before "=".
        const std::size_t end = std::min(rest_.find_first_of(" ="), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    // The character after the word is checked too, so "failedx" is not taken for "failed". Without
    // a match only leading blanks are consumed, and the caller can try something else.
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        const bool found = rest_.starts_with(word) &&
                           (rest_.size() == word.size() || rest_[word.size()] == ' ' || rest_[word.size()] == '=');
        if (found) rest_.remove_prefix(word.size());
        return found;
    }

    // Blanks are not skipped here, so "=" must directly follow a member's name.
    void Expect(char c) {
        if (rest_.empty() || rest_.front() != c) throw BadLine(std::string("expected '") + c + "'");
        rest_.remove_prefix(1);
    }

    // Collects bytes and converts them once at the end, since one UTF-8 character may span several
    // bytes.
    std::u16string Quoted() {
        SkipBlanks();
        Expect('"');
        std::string text;
        for (;;) {
            if (rest_.empty()) throw BadLine("unterminated text");
            char c = rest_.front();
            rest_.remove_prefix(1);
            // Tested before the escape is resolved, so an escaped quote cannot end the text:
            // "a\"b" reads as a"b.
            if (c == '"') break;
            if (c == '\\') {
                if (rest_.empty() || (rest_.front() != '"' && rest_.front() != '\\')) {
                    throw BadLine("only \\\" and \\\\ are escapes");
                }
                c = rest_.front();
                rest_.remove_prefix(1);
            }
            text += c;
        }
        return FromUtf8(text);
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

MessageStyle ReadStyle(std::string_view word) {
    // -1 is no style, so a word that does not start with a number leaves it in place and is
    // refused below.
    int style = -1;
    std::from_chars(word.data(), word.data() + word.size(), style);
    if (style != static_cast<int>(MessageStyle::Plain) && style != static_cast<int>(MessageStyle::Exclamation)) {
        throw BadLine("a message style is 0 or 48, not \"" + std::string(word) + "\"");
    }
    return static_cast<MessageStyle>(style);
}

TraceStep ReadKeyLine(std::string_view line, int number) {
    // The first arrow splits the line, so a later " => " inside a quoted text does no harm. In `8
    // => "8"` the arrow is at 1 and the tokens start at 5.
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string_view::npos) throw BadLine("expected a key line: caption => \"display\"");
    const auto key = KeyFromCaption(line.substr(0, arrow));
    if (!key) throw BadLine("no key has the caption \"" + std::string(line.substr(0, arrow)) + "\"");

    TraceStep step;
    step.line = number;
    step.key = *key;
    Tokens tokens(line.substr(arrow + 4));
    step.display = tokens.Quoted();
    // Looked for only here, straight after the display; a later `failed` is refused by the loop,
    // which accepts nothing but messages.
    step.failed = tokens.TakeWord("failed");
    while (!tokens.AtEnd()) {
        if (!tokens.TakeWord("message")) throw BadLine("expected `message \"text\" \"title\" style`");
        std::u16string text = tokens.Quoted();
        std::u16string title = tokens.Quoted();
        step.messages.push_back({std::move(text), std::move(title), ReadStyle(tokens.Word())});
    }
    return step;
}

void ReadStateLine(std::string_view line, TraceStep& step) {
    Tokens tokens(line);
    while (!tokens.AtEnd()) {
        const std::string name(tokens.Word());
        // Only the name matters here, so a default state will do. A misspelt member is refused
        // while reading instead of going unchecked.
        if (!StateMember(CalcState{}, name)) throw BadLine("no member \"" + name + "\" to check");
        tokens.Expect('=');
        step.members.emplace_back(name, tokens.Quoted());
    }
}

void ReadLine(std::string_view line, int number, TraceCase& current) {
    if (line.starts_with("state ")) {
        if (current.steps.empty()) throw BadLine("a state line follows a key line");
        // The checks join the latest key's step, and several state lines in a row add up.
        ReadStateLine(line.substr(6), current.steps.back());
    } else {
        current.steps.push_back(ReadKeyLine(line, number));
    }
}

TraceCase Unreadable(std::string file, std::string error) {
    TraceCase broken;
    broken.file = std::move(file);
    broken.error = std::move(error);
    return broken;
}

std::vector<TraceCase> ReadTraceFile(const std::filesystem::path& path) {
    const std::string file = path.stem().string();
    std::ifstream in(path);
    if (!in) return {Unreadable(file, path.string() + ": cannot be read")};

    std::vector<TraceCase> cases;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline strips only "\n". The "\r" has to go before the empty test, or a blank line with
        // Windows endings would be read as a key line.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        const bool starts = line.starts_with("case ");
        // A key line ahead of any case line opens a case under a substitute title and is then read
        // as usual; a case line holds nothing more to read.
        if (starts || cases.empty()) {
            cases.push_back({file, number, starts ? line.substr(5) : "(before the first case)", {}, {}});
            if (starts) continue;
        }
        TraceCase& current = cases.back();
        if (!current.error.empty()) continue;  // one complaint per case
        try {
            ReadLine(line, number, current);
        } catch (const BadLine& bad) {
            current.error = path.string() + ":" + std::to_string(number) + ": " + bad.what();
        }
    }
    // A case without steps would check nothing. An earlier complaint is kept, as it says more.
    for (TraceCase& c : cases) {
        if (c.steps.empty() && c.error.empty()) c.error = path.string() + ":" + std::to_string(c.line) + ": no keys";
    }
    return cases;
}

}  // namespace

std::vector<TraceCase> ReadTraces(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and ends in the report below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".trace") files.push_back(entry.path());
    }
    if (files.empty()) return {Unreadable("none", "no .trace files in " + folder.string())};
    // Directory order is unspecified; sorting gives the same order of cases on each run.
    std::sort(files.begin(), files.end());

    std::vector<TraceCase> cases;
    for (const auto& path : files) {
        std::vector<TraceCase> more = ReadTraceFile(path);
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

// Numbers are converted so that each member compares as text. nullopt means an unknown name, which
// differs from a known member whose text is empty.
std::optional<std::u16string> StateMember(const CalcState& s, std::string_view name) {
    if (name == "first") return CurrencyToText(s.First_value);
    if (name == "second") return CurrencyToText(s.Second_value);
    if (name == "op_value") return s.Op_value;
    if (name == "op_pending") return s.Op_pending;
    if (name == "dot_state") return s.Dot_state;
    if (name == "div_message") return s.Div_message;
    return std::nullopt;
}

}  // namespace calc
