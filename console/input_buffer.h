#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

namespace tarvik {

// Reads a file descriptor for the prompt loop. Whatever was written to `output` is flushed just
// before the system is asked for more bytes, which is when the program may wait: so the prompt
// shows on a terminal or a pipe, and a batch costs few writes. Once that flush fails nothing
// more is read, and a failed read ends the input as its end would, its errno kept for the caller.
class InputBuffer : public std::streambuf {
 public:
  static constexpr std::size_t kDefaultSize = 64 * 1024;

  InputBuffer(int fd, std::ostream& output, std::size_t size = kDefaultSize);
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;

  // The errno of the read that failed, or 0 while none has.
  int error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::ostream& output_;
  std::vector<char> buffer_;
  int error_ = 0;
};

}  // namespace tarvik
