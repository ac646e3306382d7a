#pragma once
// Lines of standard input, read as they arrive. Before it waits for more input
// the reader flushes the output, so whoever types keys sees each answer at once.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "output_buffer.h"

namespace replay {

class LineReader {
public:
    LineReader(int fd, OutputBuffer& flushBeforeReading) : fd_(fd), output_(flushBeforeReading) {}

    // The next line without its line end ("\n" or "\r\n") and without the blanks and
    // tabs that end it, which no caption has (cmd's `echo 7 |` sends "7 "); nullopt at
    // the end of the input. A line longer than the buffer comes in pieces: no key is
    // that long.
    std::optional<std::string_view> Next() {
        for (;;) {
            if (const void* newline = std::memchr(buffer_.data() + start_, '\n', end_ - start_)) {
                const std::size_t length = static_cast<const char*>(newline) - (buffer_.data() + start_);
                return Take(length, length + 1);
            }
            if (end_ - start_ == buffer_.size() || (atEnd_ && end_ > start_)) return Take(end_ - start_, end_ - start_);
            if (atEnd_) return std::nullopt;
            Fill();
        }
    }

    std::size_t LineNumber() const { return lineNumber_; }
    bool Failed() const { return failed_; }

private:
    std::string_view Take(std::size_t length, std::size_t consumed) {
        std::string_view line(buffer_.data() + start_, length);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        start_ += consumed;
        ++lineNumber_;
        return line;
    }

    void Fill() {
        // Keep the unfinished line and read behind it.
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
        output_.Flush();
        for (;;) {
            const ssize_t n = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
            if (n > 0) {
                end_ += static_cast<std::size_t>(n);
                return;
            }
            if (n < 0 && errno == EINTR) continue;
            failed_ = n < 0;
            atEnd_ = true;
            return;
        }
    }

    int fd_;
    OutputBuffer& output_;
    std::string buffer_ = std::string(std::size_t{1} << 16, '\0');
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::size_t lineNumber_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace replay
