#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "full_disk.h"
#include "generated_input.h"

namespace tarvik {
namespace {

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
    FullDisk disk(room, 0);
    EndlessInput input(disk);
    std::istream in(&input);
    std::ostream out(&disk);
    EXPECT_EQ(runPromptLoop(decoder, in, out), 1) << room;
    EXPECT_EQ(input.readsAfterFailure(), 0u) << room;
  }
}

TEST(PromptLoop, AWordOfMegabytesIsInvalidAndTheNextVinIsDecoded) {
  const VinDecoder decoder;
  GeneratedInput source('A', 5'000'000, "\ny\nX14FK123456\nn\n");
  std::istream in(&source);
  std::ostringstream out;
  EXPECT_EQ(runPromptLoop(decoder, in, out), 0);
  const std::string output = out.str();
  EXPECT_NE(output.find("Enter a Ford VIN to decode: Invalid VIN format. Please enter a valid "
                        "VIN.\nDecode another VIN? (y/n): \nEnter a Ford VIN to decode: \n"
                        "========== VIN DECODER RESULTS ==========\n\nVIN: X14FK123456\n"),
            std::string::npos)
      << output;
  EXPECT_TRUE(
      output.ends_with("\nThank you for using the Tarvik!\n" + std::string(47, '=') + "\n"));
}

}  // namespace
}  // namespace tarvik
