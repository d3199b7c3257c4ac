#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

namespace tarvik {

// A file descriptor of an unnamed file in memory that holds `content`, read from its start; its
// offset tells how much of it was read. Returns -1 when the file cannot be made.
inline int memoryFile(std::string_view content) {
  const int fd = memfd_create("tarvik-input", 0);
  if (fd < 0) return -1;
  const bool written =
      write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  if (!written || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

inline off_t offset(int fd) {
  return lseek(fd, 0, SEEK_CUR);
}

}  // namespace tarvik
