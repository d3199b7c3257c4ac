#pragma once

#include <streambuf>
#include <vector>

namespace tarvik {

// Writes to a file descriptor through a buffer large enough that a piped batch of VINs costs few
// writes. Bytes go out when the buffer fills or the stream is flushed, never on their own: the
// owner flushes before the program waits or exits.
class OutputBuffer : public std::streambuf {
 public:
  explicit OutputBuffer(int fd);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out what is buffered; false when a write fails.
  bool drain();

  int fd_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
};

}  // namespace tarvik
