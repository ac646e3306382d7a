/*
 * Plays a key trace on a target and words each disagreement for a report. RunTraceCase passes the
 * steps in order to StepDifferences, which presses a step's keys and then compares the display,
 * the message boxes and the named members. The target keeps its state between steps, so each step
 * builds on the keys pressed before it.
 */
#include "support/trace_runner.h"

#include "support/utf8.h"

namespace calc {

namespace {

std::string Quoted(std::u16string_view text) { return "\"" + ToUtf8(text) + "\""; }

std::string MessageText(const ShownMessage& m) {
    return "message " + Quoted(m.text) + " " + Quoted(m.title) + " " + std::to_string(static_cast<int>(m.style));
}

std::string MessagesText(const std::vector<ShownMessage>& messages) {
    if (messages.empty()) return "no message";
    std::string text;
    for (const ShownMessage& m : messages) text += (text.empty() ? "" : " ") + MessageText(m);
    return text;
}

// What differs after one key line, one entry per difference.
std::vector<std::string> StepDifferences(const TraceStep& step, TraceTarget& target) {
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < step.keys.size(); ++i) {
        const bool last = i + 1 == step.keys.size();
        // A failed key does not end the line: the keys after it are still pressed, and the checks
        // below see the state after the last one.
        const bool failed = target.press(step.keys[i]);
        const std::string key = "key \"" + std::string(Caption(step.keys[i])) + "\"";
        // If the second of three keys fails, the entry says "(2 of 3)"; the last key is judged
        // against step.failed instead.
        if (!last && failed) {
            differences.push_back(key + " (" + std::to_string(i + 1) + " of " + std::to_string(step.keys.size()) +
                                  ") failed; only the last key of a line may fail");
        } else if (last && failed != step.failed) {
            differences.push_back("the last " + key + (failed ? " failed" : " completed") + ", the trace says it " +
                                  (step.failed ? "fails" : "completes"));
        }
    }
    if (const std::u16string shown = target.display(); shown != step.display) {
        differences.push_back("display " + Quoted(shown) + ", the trace says " + Quoted(step.display));
    }
    // Taking the boxes empties the target's record, so this runs once per step, even when none are
    // expected; otherwise they would count towards the next step.
    if (const std::vector<ShownMessage> shown = target.takeMessages(); shown != step.messages) {
        differences.push_back(MessagesText(shown) + ", the trace says " + MessagesText(step.messages));
    }
    for (const auto& [name, expected] : step.members) {
        // A name the state lacks becomes a difference through this placeholder text.
        const std::u16string actual = StateMember(target.state(), name).value_or(u"(no such member)");
        if (actual != expected)
            differences.push_back(name + " " + Quoted(actual) + ", the trace says " + Quoted(expected));
    }
    return differences;
}

}  // namespace

std::string RunTraceCase(const TraceCase& trace, TraceTarget& target) {
    // A case that carries an error is reported as that error, with no key pressed.
    if (!trace.error.empty()) return trace.error + "\n";
    std::string report;
    for (const TraceStep& step : trace.steps) {
        for (const std::string& difference : StepDifferences(step, target)) {
            report += trace.file + ".trace:" + std::to_string(step.line) + ": " + difference + "\n";
        }
        if (!report.empty()) break;  // later lines would only repeat the difference
    }
    return report;
}

}  // namespace calc
