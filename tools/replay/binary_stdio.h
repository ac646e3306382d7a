#pragma once
// Standard input, output and error as raw bytes. Windows opens them in text mode,
// which would write "\r\n" for each "\n" and end the input at a Ctrl+Z byte; the
// replay's bytes must be the same on every system.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <initializer_list>
#endif

namespace replay {

inline void UseBinaryStdio() {
#ifdef _WIN32
    for (const int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
#endif
}

}  // namespace replay
