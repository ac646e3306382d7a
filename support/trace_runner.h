#pragma once
// One runner of the key traces for every target: the engine alone, calc-replay, and
// each window through its driver. They all judge a line the same way, so a trace
// means one thing wherever it runs.
//
// A line holds when the display, the message boxes and the members it names are
// as written, and its keys failed as written: with `failed`, the last key failed
// and no other key of the line did; without it, no key of the line failed.

#include <string>
#include <utility>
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

// The engine alone: each key through calc::press, its boxes recorded.
class EngineTraceTarget final : public TraceTarget {
public:
    bool press(Key key) override { return !calc::press(state_, key, messages_); }
    std::u16string display() const override { return state_.Display; }
    std::vector<ShownMessage> takeMessages() override { return std::exchange(messages_.shown, {}); }
    const CalcState& state() const override { return state_; }

private:
    CalcState state_;
    RecordingMessages messages_;
};

}  // namespace calc
