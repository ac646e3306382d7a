#pragma once
// Key traces: plain-text fixtures of key sequences with what the keys must show,
// read by the engine's tests, the window's tests and the fuzzer's seed maker.
// The README's "Key traces" section describes the format; in short:
//
//   # comment
//   6 _ 2 +  => "4"   state first="4" op_pending="+"
//
//   case 8 / 0 * : the "*" key shows the box, then multiplies by the stored 8
//   8 / 0 => "0"
//   * => "0" message "Error!Number/0 Invalid!" "Media Error" 48
//   state first="0" second="0" op_pending="*" op_value="*"
//
// A key line is key captions, " => ", the display expected after the last of them,
// then optionally `failed` (the last key failed and no other key of the line did),
// the message boxes the line's keys show (none when no `message`), and `state` with
// members to check. A `case` line starts a case of several lines, up to the next
// blank line; outside one, a key line is a case of its own, named by its keys.
// Every case starts from the initial state. Texts are UTF-8. support/trace_runner.h
// plays a case on a target.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "support/recording_messages.h"

namespace calc {

struct TraceStep {
    int line = 0;
    std::vector<Key> keys;  // pressed in order; what follows is checked after the last
    std::u16string display;
    bool failed = false;                                          // the last key fails, and no other
    std::vector<ShownMessage> messages;                           // every box the keys show, in order
    std::vector<std::pair<std::string, std::u16string>> members;  // name and text, as StateMember gives them
};

struct TraceCase {
    std::string file;  // the name without ".trace"
    int line = 0;
    std::string title;
    // The file and the title as an identifier (letters, digits and '_'), one of
    // its own among the cases read together: inserting a case renames no other.
    std::string name;
    std::vector<TraceStep> steps;
    std::string error;  // set when the case could not be read
};

// Every case of every .trace file in the folder, files in name order.
std::vector<TraceCase> ReadTraces(const std::filesystem::path& folder);

// The cases of the trace files given, in that order.
std::vector<TraceCase> ReadTraceFiles(const std::vector<std::filesystem::path>& files);

// The member of a state check by its name, as text; nullopt for an unknown name.
std::optional<std::u16string> StateMember(const CalcState& state, std::string_view name);

}  // namespace calc
