#pragma once

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string_view>

namespace tarvik {

// A file descriptor whose reads give `content` and then fail with EIO: the controller side of a
// terminal whose other side wrote `content` and hung up. Returns -1 when no terminal is free.
inline int inputThatFailsAfter(std::string_view content) {
  termios raw{};
  cfmakeraw(&raw);
  int controller = -1;
  int terminal = -1;
  if (openpty(&controller, &terminal, nullptr, &raw, nullptr) != 0) return -1;
  const bool written =
      write(terminal, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  close(terminal);
  if (!written) {
    close(controller);
    return -1;
  }
  return controller;
}

}  // namespace tarvik
