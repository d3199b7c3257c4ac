#pragma once

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>

namespace tarvik {

// Serves `length` copies of `fill`, then `tail`. The copies are made on the fly, so a word of
// any length costs the test no memory.
class GeneratedInput : public std::streambuf {
 public:
  GeneratedInput(char fill, std::size_t length, std::string tail)
      : chunk_(4096, fill), left_(length), tail_(std::move(tail)) {}

 protected:
  int_type underflow() override {
    if (left_ > 0) {
      const std::size_t count = std::min(left_, chunk_.size());
      left_ -= count;
      setg(chunk_.data(), chunk_.data(), chunk_.data() + count);
    } else if (!tailServed_ && !tail_.empty()) {
      tailServed_ = true;
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
    } else {
      return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string chunk_;
  std::size_t left_;
  std::string tail_;
  bool tailServed_ = false;
};

}  // namespace tarvik
