#include "trace_line.h"

#include <charconv>
#include <stdexcept>

#include "engine/conversions.h"

namespace replay {

namespace {

// A literal's size is known here, so its copy is a few moves, not a call.
template <std::size_t N>
char* Put(char* out, const char (&literal)[N]) {
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// Room for the line's fixed parts: the line start's slot, the member names, the
// two Currency slots, the quotes of the other texts and the end.
constexpr std::size_t kLineFixedBound = 256;
// Room for a message's fixed parts, the style number included.
constexpr std::size_t kMessageFixedBound = 64;

std::size_t MessagesBound(const std::vector<calc::ShownMessage>& messages) {
    std::size_t bound = 0;
    for (const auto& message : messages) {
        bound += kMessageFixedBound + JsonStringBound(message.text.size()) + JsonStringBound(message.title.size());
    }
    return bound;
}

char* WriteMessages(char* p, const std::vector<calc::ShownMessage>& messages) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) p = Put(p, ", ");
        p = Put(p, "{\"text\": ");
        p = WriteJsonString(p, messages[i].text);
        p = Put(p, ", \"title\": ");
        p = WriteJsonString(p, messages[i].title);
        p = Put(p, ", \"style\": ");
        p = std::to_chars(p, p + 11, static_cast<int>(messages[i].style)).ptr;
        p = Put(p, "}");
    }
    return p;
}

}  // namespace

void TraceWriter::CurrencyJson::Update(calc::Currency value) {
    value_ = value;
    const calc::NumberText number = calc::CurrencyToText(value);
    const std::u16string_view text = number;
    if (text.size() > kLongestText) throw std::length_error("calc-replay: a Currency text longer than any");
    char* out = json_.bytes.data();
    *out++ = '"';
    for (const char16_t c : text) *out++ = static_cast<char>(c);  // nothing to escape
    *out++ = '"';
    json_.size = static_cast<std::size_t>(out - json_.bytes.data());
}

TraceWriter::TraceWriter(OutputBuffer& out) : out_(out) {
    for (const calc::KeyInfo& info : calc::kKeys) {
        std::string text = "{\"key\": \"";
        text += info.caption;  // captions are plain ASCII, nothing to escape
        text += "\", \"display\": ";
        LineStart& start = lineStarts_[static_cast<std::size_t>(info.key)];
        if (text.size() > start.bytes.size()) throw std::length_error("calc-replay: a key caption too long");
        start.size = text.copy(start.bytes.data(), text.size());
    }
}

void TraceWriter::Write(calc::Key key, const calc::CalcState& state, const std::vector<calc::ShownMessage>& messages,
                        bool failed) {
    const std::size_t textsSize =
        state.Display.size() + state.Op_value.size() + state.Op_pending.size() + state.Dot_state.size();
    char* p = out_.Reserve(kLineFixedBound + JsonStringBound(textsSize) + MessagesBound(messages));
    p = lineStarts_[static_cast<std::size_t>(key)].CopyTo(p);
    p = WriteJsonString(p, state.Display);
    p = Put(p, ", \"first\": ");
    p = first_.Of(state.First_value).CopyTo(p);
    p = Put(p, ", \"second\": ");
    p = second_.Of(state.Second_value).CopyTo(p);
    p = Put(p, ", \"op_value\": ");
    p = WriteJsonString(p, state.Op_value);
    p = Put(p, ", \"op_pending\": ");
    p = WriteJsonString(p, state.Op_pending);
    p = Put(p, ", \"dot_state\": ");
    p = WriteJsonString(p, state.Dot_state);
    p = Put(p, ", \"messages\": [");
    p = WriteMessages(p, messages);
    p = failed ? Put(p, "], \"failed\": true}\n") : Put(p, "], \"failed\": false}\n");
    out_.Commit(p);
}

}  // namespace replay
