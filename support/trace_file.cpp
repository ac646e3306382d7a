/*
 * Turns trace text into cases, line by line, and reports trouble inside the cases instead of
 * stopping. A key line is cut at its arrow: the left part is split into captions and the right
 * part is consumed from left to right by Tokens. A BadLine thrown on the way is caught in the line
 * loop and becomes the error of the case being read, so later cases are still read. Names are
 * given only once all the files are read, because they must differ across files.
 */
#include "support/trace_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "engine/conversions.h"
#include "support/utf8.h"

namespace calc {

namespace {

// Carries only the complaint; ReadTraceFile puts the path and the line number in front of it.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The tokens after a key's caption or after "state": quoted texts and bare words.
class Tokens {
public:
    // Keeps a view, so the line it was cut from must outlive the object.
    explicit Tokens(std::string_view text) : rest_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    // A bare word ends at a blank or at "=".
    std::string_view Word() {
        SkipBlanks();
        // The blank or "=" that ends the word stays in the rest, which lets ReadMembers demand the
        // "=" itself. The word is empty at the end of the text or when "=" comes first.
        const std::size_t end = std::min(rest_.find_first_of(" ="), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    // Takes the word only when it stands whole: "failed" is not taken from "failedx". When it
    // returns false, only blanks have been consumed, so the caller can try another word.
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        const bool found = rest_.starts_with(word) &&
                           (rest_.size() == word.size() || rest_[word.size()] == ' ' || rest_[word.size()] == '=');
        if (found) rest_.remove_prefix(word.size());
        return found;
    }

    // Does not skip blanks, so first ="4" is refused, while first= "4" is read because Quoted
    // skips them before the opening quote.
    void Expect(char c) {
        if (rest_.empty() || rest_.front() != c) throw BadLine(std::string("expected '") + c + "'");
        rest_.remove_prefix(1);
    }

    std::u16string Quoted() {
        SkipBlanks();
        Expect('"');
        std::string text;
        for (;;) {
            if (rest_.empty()) throw BadLine("unterminated text");
            char c = rest_.front();
            rest_.remove_prefix(1);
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
        // Decoded once the text is complete. Working on bytes until then is sound because no byte
        // of a longer UTF-8 sequence equals a quote or a backslash.
        return FromUtf8(text);
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

MessageStyle ReadStyle(std::string_view word) {
    int style = -1;
    // from_chars leaves the value alone when there is no number or it does not fit, so -1 remains
    // and is refused below.
    std::from_chars(word.data(), word.data() + word.size(), style);
    if (style != static_cast<int>(MessageStyle::Plain) && style != static_cast<int>(MessageStyle::Exclamation)) {
        throw BadLine("a message style is 0 or 48, not \"" + std::string(word) + "\"");
    }
    return static_cast<MessageStyle>(style);
}

// The words of a key line's captions. A caption may hold a blank ("Back Space"), so
// two words that make a caption are one key; a word of digits and points stands
// for its characters' keys, so that "26" is "2" then "6".
std::vector<Key> ReadCaptions(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    std::vector<Key> keys;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The pair is tried before the single word, so a caption with a blank wins over a first
        // word that is a caption too. The extra step of i skips the second word.
        if (i + 1 < words.size()) {
            const std::string two = std::string(words[i]) + " " + std::string(words[i + 1]);
            if (const auto key = KeyFromCaption(two)) {
                keys.push_back(*key);
                ++i;
                continue;
            }
        }
        if (const auto key = KeyFromCaption(words[i])) {
            keys.push_back(*key);
            continue;
        }
        const bool number =
            std::all_of(words[i].begin(), words[i].end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
        if (!number) throw BadLine("no key has the caption \"" + std::string(words[i]) + "\"");
        // Dereferenced without a test, so each digit and the point must have a key with that
        // caption.
        for (const char c : words[i]) keys.push_back(*KeyFromCaption(std::string_view(&c, 1)));
    }
    if (keys.empty()) throw BadLine("a key line names at least one key");
    return keys;
}

void ReadMembers(Tokens& tokens, TraceStep& step) {
    while (!tokens.AtEnd()) {
        const std::string name(tokens.Word());
        // Only the name is being tested, so a default state will do. Refusing unknown names here
        // reports a misspelt member as a bad line while the file is read.
        if (!StateMember(CalcState{}, name)) throw BadLine("no member \"" + name + "\" to check");
        tokens.Expect('=');
        step.members.emplace_back(name, tokens.Quoted());
    }
}

constexpr std::string_view kArrow = " => ";

TraceStep ReadKeyLine(std::string_view line, int number) {
    // The first arrow divides the line, so an arrow inside a quoted text further right does no
    // harm.
    const std::size_t arrow = line.find(kArrow);
    if (arrow == std::string_view::npos) throw BadLine("expected a key line: captions => \"display\"");

    TraceStep step;
    step.line = number;
    step.keys = ReadCaptions(line.substr(0, arrow));
    Tokens tokens(line.substr(arrow + kArrow.size()));
    step.display = tokens.Quoted();
    // The order is fixed: "failed", then the messages, then the members. A "failed" after a
    // message is left over and refused by the last test.
    step.failed = tokens.TakeWord("failed");
    while (tokens.TakeWord("message")) {
        std::u16string text = tokens.Quoted();
        std::u16string title = tokens.Quoted();
        step.messages.push_back({std::move(text), std::move(title), ReadStyle(tokens.Word())});
    }
    if (tokens.TakeWord("state")) ReadMembers(tokens, step);
    if (!tokens.AtEnd()) throw BadLine("expected `message \"text\" \"title\" style` or `state`");
    return step;
}

// A one-line case is named by its keys, as written but with single blanks.
std::string KeysTitle(std::string_view line) {
    std::string title;
    for (const char c : line.substr(0, line.find(kArrow))) {
        // Drops leading blanks and all but the first blank of a run; a blank at the end is removed
        // by the loop below.
        if (c != ' ' || (!title.empty() && title.back() != ' ')) title += c;
    }
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

// Letters and digits stay, the operators' characters become words, and everything
// else separates words: "6 _ 2 +" is "6_minus_2_plus".
std::string Identifier(std::string_view text) {
    // Both '-' and '_' give "minus", so titles that differ only in these characters get the same
    // identifier.
    static const std::map<char, std::string_view> kWords = {
        {'+', "plus"}, {'-', "minus"}, {'_', "minus"}, {'*', "times"},
        {'/', "div"},  {'^', "pow"},   {'=', "eq"},    {'.', "point"},
    };
    std::string name;
    // Adds nothing at the start or after another '_', so neighbouring separators merge. "8 / 0 *"
    // grows to "8_div_0_times_" and loses the last '_' at the end.
    auto separate = [&] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (const auto word = kWords.find(c); word != kWords.end()) {
            separate();
            name += word->second;
            separate();
        } else {
            separate();
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// A file's name keeps its letters, digits and '_'.
std::string FileIdentifier(std::string_view file) {
    std::string name(file);
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // outside ASCII can have.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Lets a file or folder that cannot be read travel as an ordinary case with an error. Its name is
// set here, so the naming in ReadTraceFiles leaves it alone.
TraceCase Unreadable(std::string file, std::string error) {
    TraceCase broken;
    broken.file = file;
    broken.name = FileIdentifier(file) + "_unreadable";
    broken.error = std::move(error);
    return broken;
}

std::vector<TraceCase> ReadTraceFile(const std::filesystem::path& path) {
    const std::string file = path.stem().string();
    std::ifstream in(path);
    if (!in) return {Unreadable(file, path.string() + ": cannot be read")};

    std::vector<TraceCase> cases;
    bool inCase = false;    // between a `case` line and the next blank line
    bool canCheck = false;  // a state line would check the key line before it
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Files with CRLF line ends keep the '\r' after getline; left in place, it would stop a
        // blank line from ending a case.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) {
            inCase = canCheck = false;
            continue;
        }
        if (line.starts_with('#')) continue;
        const bool starts = line.starts_with("case ");
        const bool state = line.starts_with("state ");
        // Outside a `case` block each key line opens a new case, but a state line does not, since
        // it belongs to the case before it. Inside a block, key lines add steps to the open case.
        if (starts || (!inCase && !state)) {
            cases.push_back({file, number, starts ? line.substr(5) : KeysTitle(line), {}, {}, {}});
            inCase = inCase || starts;
            // A new case has no step yet, so a state line must not reach for its last one.
            canCheck = false;
            if (starts) continue;
        }
        // A state line before any case gets a case of its own to hold the error. The reference
        // stays valid because nothing more is added to the vector during this pass.
        TraceCase& current =
            cases.empty() ? cases.emplace_back(TraceCase{file, number, "(a state line)", {}, {}, {}}) : cases.back();
        if (!current.error.empty()) continue;  // one complaint per case
        try {
            if (state) {
                if (!canCheck) throw BadLine("a state line follows a key line");
                Tokens tokens(std::string_view(line).substr(6));
                // Adds to the last step, after any members given on the key line itself.
                ReadMembers(tokens, current.steps.back());
            } else {
                current.steps.push_back(ReadKeyLine(line, number));
                canCheck = true;
            }
        } catch (const BadLine& bad) {
            current.error = path.string() + ":" + std::to_string(number) + ": " + bad.what();
        }
    }
    for (TraceCase& c : cases) {
        // Catches a `case` line with no key line under it; a case that already has an error keeps
        // the more exact one.
        if (c.steps.empty() && c.error.empty()) c.error = path.string() + ":" + std::to_string(c.line) + ": no keys";
    }
    return cases;
}

}  // namespace

std::vector<TraceCase> ReadTraceFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<TraceCase> cases;
    for (const auto& path : files) {
        std::vector<TraceCase> more = ReadTraceFile(path);
        cases.insert(cases.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    // Names must differ; a second case of the same name is refused, under a
    // name made from its line so that the rest still runs.
    std::map<std::string, const TraceCase*> named;
    // The map points into the vector, so no case may be added or removed during this loop.
    for (TraceCase& c : cases) {
        if (!c.name.empty()) continue;
        c.name = FileIdentifier(c.file) + "_" + Identifier(c.title);
        if (const auto [first, added] = named.emplace(c.name, &c); !added) {
            c.error = c.file + ".trace:" + std::to_string(c.line) + ": the same name as the case of line " +
                      std::to_string(first->second->line) + " of " + first->second->file + ".trace";
            c.name += "_line_" + std::to_string(c.line);
        }
    }
    return cases;
}

std::vector<TraceCase> ReadTraces(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception and ends in the "no .trace files" case below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".trace") files.push_back(entry.path());
    }
    if (files.empty()) return {Unreadable("none", "no .trace files in " + folder.string())};
    // Directory order is unspecified, and the order decides which of two equal names counts as the
    // first.
    std::sort(files.begin(), files.end());
    return ReadTraceFiles(files);
}

// The accepted names are exactly those a `state` check may use, since ReadMembers asks this
// function. The two values become text through CurrencyToText, so a trace must spell them as that
// function does.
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
