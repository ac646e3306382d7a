#pragma once
// One JSON line per key: the key, the state after it, the message boxes it showed
// and whether a step failed.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "engine/currency.h"
#include "engine/keys.h"
#include "json_text.h"
#include "output_buffer.h"
#include "support/recording_messages.h"

namespace replay {

class TraceWriter {
public:
    explicit TraceWriter(OutputBuffer& out);

    void Write(calc::Key key, const calc::CalcState& state, const std::vector<calc::ShownMessage>& messages,
               bool failed);

private:
    // A short text kept in a slot of N bytes and copied whole: a copy of a known
    // size is a few moves, not a call. Where it is copied to needs room for N bytes.
    template <std::size_t N>
    struct Slot {
        std::array<char, N> bytes{};
        std::size_t size = 0;

        char* CopyTo(char* out) const {
            std::memcpy(out, bytes.data(), N);
            return out + size;
        }
    };

    // `{"key": "<caption>", "display": `, made once for each key.
    using LineStart = Slot<48>;

    // First_value and Second_value change seldom, so the JSON of each is kept
    // from one line to the next.
    class CurrencyJson {
    public:
        // CurrencyToText writes at most 21 characters ("-922337203685477.5808"),
        // digits, '-' and '.', none of which is escaped.
        static constexpr std::size_t kLongestText = 21;
        using Json = Slot<kLongestText + 3>;  // the quotes, rounded up to 8 bytes

        const Json& Of(calc::Currency value) {
            if (value != value_) Update(value);
            return json_;
        }

    private:
        void Update(calc::Currency value);

        calc::Currency value_;
        Json json_{{'"', '0', '"'}, 3};
    };

    OutputBuffer& out_;
    std::array<LineStart, calc::kKeys.size()> lineStarts_;
    CurrencyJson first_;
    CurrencyJson second_;
};

}  // namespace replay
