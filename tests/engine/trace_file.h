#pragma once
// Key traces: plain-text fixtures of key sequences with what each key must show.
//
//   # comment
//   case 8 / 0 * : the "*" key shows the box, then multiplies by the stored 8
//   8 => "8"
//   / => "8"
//   0 => "0"
//   * => "0" message "Error!Number/0 Invalid!" "Media Error" 48
//   state first="0" second="0" op_pending="*" op_value="*" dot_state="*"
//
// Each case starts from the initial state. A key line is the key's caption, " => ",
// the display expected after it in double quotes (escapes \" and \\), then
// optionally `failed`, then every message box the key shows, in order; no
// `message` means no box. A `state` line checks members after the key before it:
// first, second (as CurrencyToText writes them), op_value, op_pending, dot_state,
// div_message. Texts are UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "tests/engine/engine_test_support.h"

namespace calc {

struct TraceStep {
    int line = 0;
    Key key{};
    std::u16string display;
    bool failed = false;
    std::vector<ShownMessage> messages;
    std::vector<std::pair<std::string, std::u16string>> members;  // from the state lines after it
};

struct TraceCase {
    std::string file;  // the name without ".trace"
    int line = 0;
    std::string title;
    std::vector<TraceStep> steps;
    std::string error;  // set when the case could not be read
};

// Every case of every .trace file in the folder, files in name order.
std::vector<TraceCase> ReadTraces(const std::filesystem::path& folder);

// The member of a state line by its name, as text; nullopt for an unknown name.
std::optional<std::u16string> StateMember(const CalcState& state, std::string_view name);

}  // namespace calc
