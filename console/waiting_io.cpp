#include "waiting_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tarvik {

namespace {

bool notReadyYet(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// False, with errno set, only when poll itself fails; a descriptor in error also counts as
// ready, so that the next call reports that error.
bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  int got = 0;
  do {
    got = ::poll(&ready, 1, -1);
  } while (got < 0 && errno == EINTR);
  return got >= 0;
}

template <typename Transfer>
ssize_t whenReady(int fd, short events, Transfer transfer) {
  while (true) {
    const ssize_t done = transfer();
    if (done >= 0) return done;
    if (errno == EINTR) continue;
    if (!notReadyYet(errno) || !waitUntilReady(fd, events)) return -1;
  }
}

}  // namespace

ssize_t readWaiting(int fd, char* bytes, std::size_t count) {
  return whenReady(fd, POLLIN, [&] { return ::read(fd, bytes, count); });
}

ssize_t writeWaiting(int fd, const char* bytes, std::size_t count) {
  return whenReady(fd, POLLOUT, [&] { return ::write(fd, bytes, count); });
}

}  // namespace tarvik
