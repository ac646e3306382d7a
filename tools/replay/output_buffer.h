#pragma once
// Output gathered in one large buffer and written to a file descriptor in big
// blocks: a replay of a million keys must not pay for a write per line.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>

namespace replay {

// The system's write; a test passes one that takes a few bytes a call, as a write
// interrupted by a signal does.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t bytes);
inline ssize_t SystemWrite(int fd, const void* data, std::size_t bytes) { return write(fd, data, bytes); }

class OutputBuffer {
public:
    explicit OutputBuffer(int fd, WriteFunction writeSome = SystemWrite) : fd_(fd), write_(writeSome) {}

    // Room for at least `bytes` more bytes; write them at the pointer returned,
    // then pass the end of what was written to Commit.
    char* Reserve(std::size_t bytes) {
        if (used_ + bytes > capacity_) {
            if (!Flush()) failed_ = true;
            if (bytes > capacity_) Grow(bytes);
        }
        return data_.get() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }

    // Writes out what is buffered. False when the output cannot be written.
    bool Flush() {
        std::size_t written = 0;
        while (written < used_ && !failed_) {
            const ssize_t n = write_(fd_, data_.get() + written, used_ - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (errno != EINTR) {
                failed_ = true;
            }
        }
        used_ = 0;
        return !failed_;
    }

private:
    void Grow(std::size_t bytes) {
        capacity_ = bytes;
        data_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }

    int fd_;
    WriteFunction write_;
    std::size_t capacity_ = std::size_t{1} << 20;
    std::unique_ptr<char[]> data_ = std::make_unique_for_overwrite<char[]>(capacity_);
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace replay
