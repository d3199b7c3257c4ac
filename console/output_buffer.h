#pragma once

#include <streambuf>
#include <vector>

namespace tarvik {

// Writes to a file descriptor through a buffer large enough that a piped batch of VINs costs few
// writes. Bytes go out when the buffer fills or the stream is flushed, never on their own: the
// owner flushes before the program waits or exits. After a failed write nothing more is written,
// and its errno is kept for the caller.
class OutputBuffer : public std::streambuf {
 public:
  explicit OutputBuffer(int fd);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The errno of the write that failed, or 0 while none has.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out what is buffered; false when a write fails.
  bool drain();

  int fd_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  int error_ = 0;
};

}  // namespace tarvik
