#include "trace_line.h"

#include <charconv>
#include <cstring>

#include "conversions.h"

namespace replay {

namespace {

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Room for the line's fixed parts, the style numbers included.
constexpr std::size_t kFixedBound = 256;
constexpr std::size_t kMessageFixedBound = 64;

}  // namespace

std::string_view TraceWriter::CurrencyJson::Of(calc::Currency value) {
    if (value != value_) {
        value_ = value;
        size_ = static_cast<std::size_t>(WriteJsonString(json_.data(), calc::CurrencyToText(value)) - json_.data());
    }
    return {json_.data(), size_};
}

void TraceWriter::Write(calc::Key key, const calc::CalcState& state,
                        const std::vector<RecordedMessages::Shown>& messages, bool failed) {
    const std::string_view first = first_.Of(state.First_value);
    const std::string_view second = second_.Of(state.Second_value);
    std::size_t bound = kFixedBound + first.size() + second.size() + JsonStringBound(state.Display.size()) +
                        JsonStringBound(state.Op_value.size()) + JsonStringBound(state.Op_pending.size()) +
                        JsonStringBound(state.Dot_state.size());
    for (const auto& message : messages) {
        bound += kMessageFixedBound + JsonStringBound(message.text.size()) + JsonStringBound(message.title.size());
    }

    char* p = out_.Reserve(bound);
    p = Put(p, "{\"key\": \"");
    p = Put(p, calc::Caption(key));  // captions are plain ASCII, nothing to escape
    p = Put(p, "\", \"display\": ");
    p = WriteJsonString(p, state.Display);
    p = Put(p, ", \"first\": ");
    p = Put(p, first);
    p = Put(p, ", \"second\": ");
    p = Put(p, second);
    p = Put(p, ", \"op_value\": ");
    p = WriteJsonString(p, state.Op_value);
    p = Put(p, ", \"op_pending\": ");
    p = WriteJsonString(p, state.Op_pending);
    p = Put(p, ", \"dot_state\": ");
    p = WriteJsonString(p, state.Dot_state);
    p = Put(p, ", \"messages\": [");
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
    p = Put(p, failed ? "], \"failed\": true}\n" : "], \"failed\": false}\n");
    out_.Commit(p);
}

}  // namespace replay
