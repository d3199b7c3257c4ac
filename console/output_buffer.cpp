/*
 * Buffers writes to a descriptor and hands them to writeWaiting when the buffer fills or the
 * stream syncs.
 */
#include "output_buffer.h"

#include <cerrno>

#include "waiting_io.h"

namespace tarvik {

OutputBuffer::OutputBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // An eof argument only asks for a drain and counts as success; otherwise c goes first into the
  // now empty buffer.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int OutputBuffer::sync() {
  return drain() ? 0 : -1;
}

bool OutputBuffer::drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t put = writeWaiting(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (put > 0) {
      next += put;
    } else {
      // A write that takes nothing would take nothing again, forever.
      error_ = put < 0 ? errno : EIO;
    }
  }
  // Reset even after a failure, so the unwritten bytes are dropped and later overflows fail at
  // once.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

}  // namespace tarvik
