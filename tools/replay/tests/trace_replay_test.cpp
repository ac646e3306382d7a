// Every key trace as calc-replay replayed it: check_trace_replay.cmake gives calc-replay
// the keys of every case (trace-keys), and this reads its JSON lines back as a trace
// target, so the one trace runner judges the program's output as it judges the engine.
//
//   calc_replay_trace_test TRACE_FOLDER REPLAY_OUTPUT

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/conversions.h"
#include "support/trace_file.h"
#include "support/trace_runner.h"
#include "support/utf8.h"

namespace {

// A TEST body takes no arguments, so main hands it the two paths through these globals, set before
// RUN_ALL_TESTS.
std::filesystem::path gTraceFolder;
std::filesystem::path gReplayOutput;

// A reader of the JSON that calc-replay writes: objects, arrays, strings, whole
// numbers and booleans.
struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
// Holds exactly one of the five kinds. std::get with another kind throws std::bad_variant_access,
// so a member of the wrong type ends the case as an error instead of being converted.
struct Json {
    std::variant<std::u16string, long, bool, JsonObject, JsonArray> value;
};

// Recursive descent over one line: Value looks at the first character and hands over to Object,
// Array or String, and the first two call Value again for what they contain. Each method removes
// what it has read from the front of rest_, so the order of calls is the position in the text.
// Malformed input throws. The reader only views the text, which must outlive it.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : rest_(text) {}

    Json Value() {
        Skip();
        if (rest_.empty()) throw std::runtime_error("the line ends early");
        const char c = rest_.front();
        if (c == '{') return {Object()};
        if (c == '[') return {Array()};
        // Kept as UTF-16, the form of the state's texts that it is assigned to.
        if (c == '"') return {calc::FromUtf8(String())};
        if (Take("true")) return {true};
        if (Take("false")) return {false};
        std::size_t length = 0;
        // stol stops at the first character that is no part of the number and reports how many it
        // used: for `16, "x"` it gives 16 and a length of 2. Where no number starts it throws,
        // which also catches any unknown word.
        const long number = std::stol(std::string(rest_), &length);
        rest_.remove_prefix(length);
        return {number};
    }

    bool AtEnd() {
        Skip();
        return rest_.empty();
    }

private:
    JsonObject Object() {
        JsonObject object;
        Expect('{');
        // An empty object has to be caught here, as the loop below expects a name first.
        if (Take("}")) return object;
        do {
            Skip();
            std::string name = String();
            Expect(':');
            // emplace keeps the first value if a name comes twice.
            object.emplace(std::move(name), Value());
        } while (Take(","));
        Expect('}');
        return object;
    }

    JsonArray Array() {
        JsonArray array;
        Expect('[');
        if (Take("]")) return array;
        do array.push_back(Value());
        while (Take(","));
        Expect(']');
        return array;
    }

    // UTF-8, with the escapes of JSON; \u escapes of surrogates come in pairs.
    std::string String() {
        Expect('"');
        std::string text;
        for (;;) {
            if (rest_.empty()) throw std::runtime_error("unterminated string");
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '"') return text;
            if (c != '\\') {
                // Taken straight from rest_ and not through Take, which would drop the spaces
                // inside a string.
                text += c;
                continue;
            }
            if (rest_.empty()) throw std::runtime_error("unterminated escape");
            const char e = rest_.front();
            rest_.remove_prefix(1);
            static const std::map<char, char> kSimple = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                                         {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
            if (const auto simple = kSimple.find(e); simple != kSimple.end()) {
                text += simple->second;
                continue;
            }
            if (e != 'u') throw std::runtime_error(std::string("unknown escape \\") + e);
            char32_t code = Hex4();
            if (code >= 0xD800 && code <= 0xDBFF && Take("\\u"))
                code = 0x10000 + ((code - 0xD800) << 10) + (Hex4() - 0xDC00);
            // Four bytes are the longest UTF-8 form of a code point.
            char utf8[4];
            text.append(utf8, calc::WriteUtf8(utf8, code));
        }
    }

    char32_t Hex4() {
        if (rest_.size() < 4) throw std::runtime_error("a short \\u escape");
        const char32_t code = std::stoul(std::string(rest_.substr(0, 4)), nullptr, 16);
        rest_.remove_prefix(4);
        return code;
    }

    void Skip() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    }
    // Leading spaces are dropped even when the word does not follow; the word itself is removed
    // only on a match, so a caller can try one word after another.
    bool Take(std::string_view word) {
        Skip();
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }
    void Expect(char c) {
        if (!Take(std::string_view(&c, 1))) throw std::runtime_error(std::string("expected '") + c + "'");
    }

    std::string_view rest_;
};

// Throws for a missing member, so a field that calc-replay stops writing cannot pass as an empty
// one. The reference points into the object and lives as long as it does.
const Json& Member(const JsonObject& object, const std::string& name) {
    const auto member = object.find(name);
    if (member == object.end()) throw std::runtime_error("no member \"" + name + "\"");
    return member->second;
}
const std::u16string& Text(const JsonObject& object, const std::string& name) {
    return std::get<std::u16string>(Member(object, name).value);
}

// The lines calc-replay wrote for one case, one per key, as a trace target. calc-replay
// never switches the language, so Div_message keeps its initial text, which its JSON
// leaves out.
class ReplayedCase final : public calc::TraceTarget {
public:
    // Only views the lines; the vector behind the span must outlive this object.
    explicit ReplayedCase(std::span<const std::string> lines) : lines_(lines) {}

    bool press(calc::Key key) override {
        if (next_ == lines_.size()) throw std::runtime_error("calc-replay wrote fewer lines than the case has keys");
        JsonReader reader(lines_[next_++]);
        // Moved into an object of its own: a reference would point into the temporary that Value
        // returns, gone after this statement.
        const JsonObject line = std::get<JsonObject>(reader.Value().value);
        if (!reader.AtEnd()) throw std::runtime_error("more after the object");
        // Each line must name the key being pressed, so output that has slipped by a line is
        // reported as such and not as a wrong display.
        if (calc::ToUtf8(Text(line, "key")) != calc::Caption(key)) {
            throw std::runtime_error("the line is of the key \"" + calc::ToUtf8(Text(line, "key")) + "\", not \"" +
                                     std::string(calc::Caption(key)) + "\"");
        }
        state_.Display = Text(line, "display");
        state_.First_value = calc::TextToCurrency(Text(line, "first"));
        state_.Second_value = calc::TextToCurrency(Text(line, "second"));
        state_.Op_value = Text(line, "op_value");
        state_.Op_pending = Text(line, "op_pending");
        state_.Dot_state = Text(line, "dot_state");
        for (const Json& message : std::get<JsonArray>(Member(line, "messages").value)) {
            const auto& box = std::get<JsonObject>(message.value);
            messages_.push_back({Text(box, "text"), Text(box, "title"),
                                 static_cast<calc::MessageStyle>(std::get<long>(Member(box, "style").value))});
        }
        return std::get<bool>(Member(line, "failed").value);
    }
    std::u16string display() const override { return state_.Display; }
    // Leaves the list empty, so each message is handed out once; until then the messages of
    // several keys add up.
    std::vector<calc::ShownMessage> takeMessages() override { return std::exchange(messages_, {}); }
    const calc::CalcState& state() const override { return state_; }

private:
    std::span<const std::string> lines_;
    std::size_t next_ = 0;
    calc::CalcState state_;
    std::vector<calc::ShownMessage> messages_;
};

TEST(TraceReplay, EveryTraceHoldsOnWhatCalcReplayWrote) {
    std::ifstream in(gReplayOutput, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << gReplayOutput;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    const std::vector<calc::TraceCase> cases = calc::ReadTraces(gTraceFolder);
    std::size_t first = 0;  // the case's first line: the lines of the cases before it are one per key
    for (const calc::TraceCase& trace : cases) {
        std::size_t keys = 0;
        for (const calc::TraceStep& step : trace.steps) keys += step.keys.size();
        // Checked before subspan, whose behaviour is undefined past the end.
        ASSERT_LE(first + keys, lines.size()) << "calc-replay wrote fewer lines than the traces have keys";
        ReplayedCase replayed(std::span<const std::string>(lines).subspan(first, keys));
        // A line that cannot be read fails its own case, and the cases after it still run.
        try {
            EXPECT_EQ(calc::RunTraceCase(trace, replayed), "") << trace.file << ".trace:" << trace.line;
        } catch (const std::exception& error) {
            ADD_FAILURE() << trace.file << ".trace:" << trace.line << ": " << error.what();
        }
        first += keys;
    }
    EXPECT_EQ(first, lines.size()) << "calc-replay wrote more lines than the traces have keys";
}

}  // namespace

int main(int argc, char** argv) {
    // Removes GoogleTest's own flags from argv, so it has to come before the count of arguments.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fputs("usage: calc_replay_trace_test TRACE_FOLDER REPLAY_OUTPUT\n", stderr);
        return 2;
    }
    gTraceFolder = argv[1];
    gReplayOutput = argv[2];
    return RUN_ALL_TESTS();
}
