#pragma once
// A stand-in for support/trace_runner.h, which is being written with the engine's
// tests, with the same declarations: the window suite's trace test moves to that
// one when it lands, and this pair of files goes.

#include <string>
#include <vector>

#include "engine/calc_state.h"
#include "engine/keys.h"
#include "support/recording_messages.h"
#include "support/trace_file.h"

namespace calc {

// What a key trace runs against: the engine alone, or a window through its driver.
class TraceTarget {
public:
    virtual ~TraceTarget() = default;
    // Presses one key as a click does; returns whether the key failed (the window beeped).
    virtual bool press(Key key) = 0;
    virtual std::u16string display() const = 0;            // what the display shows
    virtual std::vector<ShownMessage> takeMessages() = 0;  // boxes shown since the last call, in order
    virtual const CalcState& state() const = 0;
};

// Runs every step of a case on a target that is in its start-up state; returns
// what differed, one line each naming file:line, or "" when the case holds.
// A step is `failed` when its last key failed and no other key of the line did.
std::string RunTraceCase(const TraceCase& trace, TraceTarget& target);

}  // namespace calc
