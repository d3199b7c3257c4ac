#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace tarvik {
namespace {

// Takes `room` bytes, then fails every write as a full disk does.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t room) : room_(room) {}
  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (taken_ == room_) {
      failed_ = true;
      return traits_type::eof();
    }
    ++taken_;
    return c;
  }

 private:
  std::size_t room_;
  std::size_t taken_ = 0;
  bool failed_ = false;
};

// Serves a VIN and a yes answer on every read, without end, and counts the reads that come
// after the output has failed.
class EndlessInput : public std::streambuf {
 public:
  explicit EndlessInput(const FullDisk& disk) : disk_(disk) {}
  std::size_t readsAfterFailure() const { return readsAfterFailure_; }

 protected:
  int_type underflow() override {
    if (disk_.failed()) ++readsAfterFailure_;
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_.front());
  }

 private:
  const FullDisk& disk_;
  std::string chunk_ = "X14FK123456 y\n";
  std::size_t readsAfterFailure_ = 0;
};

TEST(PromptLoop, FailedOutputStopsTheReadingAndGivesStatusOne) {
  const VinDecoder decoder;
  // The disk fills at every byte of the banner and the first passes: inside a prompt, a
  // results block or a question.
  for (std::size_t room = 0; room < 1500; ++room) {
    FullDisk disk(room);
    EndlessInput input(disk);
    std::istream in(&input);
    std::ostream out(&disk);
    EXPECT_EQ(runPromptLoop(decoder, in, out), 1) << room;
    EXPECT_EQ(input.readsAfterFailure(), 0u) << room;
  }
}

}  // namespace
}  // namespace tarvik
