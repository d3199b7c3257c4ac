#pragma once

#include <sys/types.h>

#include <cstddef>

namespace tarvik {

// read(2) and write(2) as on a blocking descriptor, whatever its flags: another program sharing
// the terminal or pipe may have left O_NONBLOCK set, and the flags are not this program's to
// change. An interrupted call is made again; one that finds the descriptor not ready waits for it
// with poll(2) first. Any other failure returns -1 with errno set.
ssize_t readWaiting(int fd, char* bytes, std::size_t count);
ssize_t writeWaiting(int fd, const char* bytes, std::size_t count);

}  // namespace tarvik
