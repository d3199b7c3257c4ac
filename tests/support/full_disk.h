#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace tarvik {

// An output that takes `room` bytes and then refuses every write, as a full disk does. With a
// buffer, a refusal shows only when the buffer is passed on, as with a real file; `onFull` runs
// at the first refusal.
class FullDisk : public std::streambuf {
 public:
  FullDisk(std::size_t room, std::size_t bufferSize, std::function<void()> onFull = {})
      : room_(room), buffer_(bufferSize), onFull_(std::move(onFull)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  bool failed() const { return failed_; }
  const std::string& taken() const { return taken_; }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    if (buffer_.empty()) return take(&byte, 1) ? c : traits_type::eof();
    *pptr() = byte;
    pbump(1);
    return c;
  }
  int sync() override { return drain() ? 0 : -1; }

 private:
  bool take(const char* bytes, std::size_t count) {
    if (failed_) return false;
    const std::size_t fits = std::min(count, room_ - taken_.size());
    taken_.append(bytes, fits);
    if (fits == count) return true;
    failed_ = true;
    if (onFull_) onFull_();
    return false;
  }
  bool drain() {
    const bool taken = take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return taken;
  }

  std::size_t room_;
  std::vector<char> buffer_;
  std::function<void()> onFull_;
  std::string taken_;
  bool failed_ = false;
};

}  // namespace tarvik
