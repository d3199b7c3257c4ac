#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace tarvik {
namespace {

// Serves the same VIN and a yes answer again and again, up to a limit far beyond any screenful.
class EndlessInput : public std::streambuf {
 public:
  std::size_t served() const { return served_; }

 protected:
  int_type underflow() override {
    if (served_ >= kLimit) return traits_type::eof();
    served_ += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_.front());
  }

 private:
  static constexpr std::size_t kLimit = 50'000'000;
  std::string chunk_ = "X14FK123456 y\n";
  std::size_t served_ = 0;
};

// Takes a few bytes, then fails every write as a full disk does.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (taken_ >= 2000) return traits_type::eof();
    ++taken_;
    return c;
  }

 private:
  std::size_t taken_ = 0;
};

TEST(PromptLoop, FailedOutputEndsTheLoopWithStatusOne) {
  const VinDecoder decoder;
  EndlessInput input;
  FullDisk disk;
  std::istream in(&input);
  std::ostream out(&disk);
  EXPECT_EQ(runPromptLoop(decoder, in, out), 1);
  EXPECT_LT(input.served(), 10'000u);
}

}  // namespace
}  // namespace tarvik
