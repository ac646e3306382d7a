// The replay's output reaches its reader whole however the system splits the writes:
// a pipe may take only part of a block, a signal may interrupt a write before or after
// some bytes went out.

#include "tools/replay/output_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

namespace {

std::string gWritten;  // what the writers below have taken
int gCalls = 0;

// Takes at most three bytes a call, and every fourth call is interrupted before
// taking any.
ssize_t WriteAFewBytes(int /*fd*/, const void* data, std::size_t bytes) {
    if (++gCalls % 4 == 0) {
        errno = EINTR;
        return -1;
    }
    const std::size_t taken = bytes < 3 ? bytes : 3;
    gWritten.append(static_cast<const char*>(data), taken);
    return static_cast<ssize_t>(taken);
}

ssize_t WriteNothing(int /*fd*/, const void* /*data*/, std::size_t /*bytes*/) {
    errno = EPIPE;
    return -1;
}

void Put(replay::OutputBuffer& out, const std::string& text) {
    char* const end = std::copy(text.begin(), text.end(), out.Reserve(text.size()));
    out.Commit(end);
}

TEST(OutputBuffer, PartialWritesDeliverEveryByteInOrder) {
    gWritten.clear();
    gCalls = 0;
    replay::OutputBuffer out(1, WriteAFewBytes);
    Put(out, "{\"display\":\"12.\"}\n");
    Put(out, "{\"display\":\"0.5\"}\n");
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(gWritten, "{\"display\":\"12.\"}\n{\"display\":\"0.5\"}\n");
    // What is buffered after a flush starts again at the beginning.
    Put(out, "abcdefg");
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(gWritten, "{\"display\":\"12.\"}\n{\"display\":\"0.5\"}\nabcdefg");
}

TEST(OutputBuffer, AnOutputThatCannotBeWrittenIsReported) {
    replay::OutputBuffer out(1, WriteNothing);
    Put(out, "1\n");
    EXPECT_FALSE(out.Flush());
}

}  // namespace
