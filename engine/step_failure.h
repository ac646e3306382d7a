#pragma once
// A key is a fixed sequence of steps; a step that cannot produce its result throws
// StepFailure. Nothing inside a key catches it: press() stops the key there, so
// everything the earlier steps wrote stays and no later step runs.

#include <exception>

namespace calc {

struct StepFailure : std::exception {
    const char* what() const noexcept override { return "calculator step failed"; }
};

[[noreturn]] inline void Fail() { throw StepFailure{}; }

}  // namespace calc
