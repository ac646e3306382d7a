#pragma once
// One JSON line per key: the key, the state after it, the message boxes it showed
// and whether a step failed.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc_state.h"
#include "currency.h"
#include "json_text.h"
#include "keys.h"
#include "messages.h"
#include "output_buffer.h"

namespace replay {

// Records every message box a key shows and answers it at once.
class RecordedMessages : public calc::Messages {
public:
    struct Shown {
        std::u16string text;
        std::u16string title;
        calc::MessageStyle style;
    };

    void ShowMessage(std::u16string_view text, std::u16string_view title, calc::MessageStyle style) override {
        shown.push_back({std::u16string(text), std::u16string(title), style});
    }

    std::vector<Shown> shown;
};

class TraceWriter {
public:
    explicit TraceWriter(OutputBuffer& out) : out_(out) {}

    void Write(calc::Key key, const calc::CalcState& state, const std::vector<RecordedMessages::Shown>& messages,
               bool failed);

private:
    // First_value and Second_value change seldom, so the JSON of each is kept
    // from one line to the next.
    class CurrencyJson {
    public:
        std::string_view Of(calc::Currency value);

    private:
        // CurrencyToText writes at most 21 characters ("-922337203685477.5808").
        static constexpr std::size_t kCapacity = JsonStringBound(21);

        calc::Currency value_;
        std::array<char, kCapacity> json_{'"', '0', '"'};
        std::size_t size_ = 3;
    };

    OutputBuffer& out_;
    CurrencyJson first_;
    CurrencyJson second_;
};

}  // namespace replay
