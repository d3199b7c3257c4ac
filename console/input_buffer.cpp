/*
 * Refills the get area of a stream buffer from a descriptor, one read at a time.
 */
#include "input_buffer.h"

#include <cerrno>

#include "waiting_io.h"

namespace tarvik {

InputBuffer::InputBuffer(int fd, std::ostream& output, std::size_t size)
    : fd_(fd), output_(output), buffer_(size) {}

InputBuffer::int_type InputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (error_ != 0) return traits_type::eof();
  if (!output_.flush()) return traits_type::eof();

  const ssize_t got = readWaiting(fd_, buffer_.data(), buffer_.size());
  // A read of zero bytes ends input without an error; only a negative result keeps errno, and once
  // kept it stops every later read.
  if (got < 0) error_ = errno;
  if (got <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace tarvik
