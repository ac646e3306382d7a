/*
 * Replays a parsed key trace on a target and collects every difference as text instead of stopping
 * at the first. The steps share one target with no reset between them, so each starts from the
 * state the last one left, and one early difference can cause more further down.
 */
#include "tests/window/trace_runner.h"

#include <sstream>

#include "support/utf8.h"

namespace calc {

namespace {

std::string Quoted(std::u16string_view text) { return '"' + ToUtf8(text) + '"'; }

std::string Boxes(const std::vector<ShownMessage>& messages) {
    std::string text;
    for (const ShownMessage& m : messages)
        text += " [" + Quoted(m.text) + ' ' + Quoted(m.title) + ' ' + std::to_string(static_cast<int>(m.style)) + ']';
    return messages.empty() ? " none" : text;
}

}  // namespace

std::string RunTraceCase(const TraceCase& trace, TraceTarget& target) {
    std::ostringstream differences;
    // A case with an error never comes back as "", even if all its steps hold.
    if (!trace.error.empty()) differences << trace.file << ".trace:" << trace.line << ": " << trace.error << '\n';
    for (const TraceStep& step : trace.steps) {
        const std::string where = trace.file + ".trace:" + std::to_string(step.line) + ": ";
        bool lastFailed = false;
        bool earlierFailed = false;
        for (const Key key : step.keys) {
            // Keeps the previous key's result before press overwrites it. Fine then failing counts
            // as a failed step; failing then fine, or failing twice, does not.
            earlierFailed = earlierFailed || lastFailed;
            lastFailed = target.press(key);
        }
        const bool failed = lastFailed && !earlierFailed;
        if (target.display() != step.display)
            differences << where << "the display shows " << Quoted(target.display()) << ", not " << Quoted(step.display)
                        << '\n';
        if (failed != step.failed)
            differences << where << (step.failed ? "the last key did not fail alone" : "a key failed") << '\n';
        // Taken after every step, even when no box is expected, so that a box is never counted
        // against a later step.
        if (const std::vector<ShownMessage> shown = target.takeMessages(); shown != step.messages)
            differences << where << "the boxes were" << Boxes(shown) << ", not" << Boxes(step.messages) << '\n';
        for (const auto& [name, expected] : step.members) {
            // An unknown name gives nullopt, which differs from every expected text and so is
            // reported.
            const std::optional<std::u16string> member = StateMember(target.state(), name);
            if (member != expected)
                differences << where << name << " is " << (member ? Quoted(*member) : "unknown") << ", not "
                            << Quoted(expected) << '\n';
        }
    }
    return differences.str();
}

}  // namespace calc
