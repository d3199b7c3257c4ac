/*
 * Tests InputBuffer, the stream buffer that reads a file descriptor for an istream and flushes a
 * paired ostream before each read. The cases cover that order of flush and read, check that a
 * failed flush stops all reading, and check that a read error ends the input after the bytes
 * already read, leaving the errno in error().
 */
#include "input_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "failing_input.h"
#include "full_disk.h"
#include "memory_file.h"

namespace tarvik {
namespace {

std::string readAll(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Notes how far a file had been read each time the output was flushed.
class FlushLog : public std::streambuf {
 public:
  explicit FlushLog(int input) : input_(input) {}
  const std::vector<off_t>& offsets() const { return offsets_; }

 protected:
  // Called on every flush; the file's offset at that moment shows how much input had been read
  // before the flush.
  int sync() override {
    offsets_.push_back(offset(input_));
    return 0;
  }

 private:
  int input_;
  std::vector<off_t> offsets_;
};

TEST(InputBuffer, FlushesTheOutputJustBeforeEachRead) {
  const int fd = memoryFile("0123456789");
  ASSERT_GE(fd, 0);
  FlushLog log(fd);
  std::ostream out(&log);
  InputBuffer input(fd, out, 4);
  std::istream in(&input);
  EXPECT_EQ(readAll(in), "0123456789");
  // Three reads that fill the buffer and the one that finds the end.
  EXPECT_EQ(log.offsets(), (std::vector<off_t>{0, 4, 8, 10}));
  EXPECT_EQ(input.error(), 0);
  close(fd);
}

TEST(InputBuffer, ReadsNothingOnceTheFlushFails) {
  const int fd = memoryFile("X14FK123456\nn\n");
  ASSERT_GE(fd, 0);
  FullDisk disk(3, 64);
  std::ostream out(&disk);
  out << "\nEnter a Ford VIN to decode: ";
  ASSERT_TRUE(out);  // still in the disk's buffer
  InputBuffer input(fd, out);
  std::istream in(&input);
  // The prompt is longer than the three bytes of room, so the flush before the first read fails.
  // Offset 0 shows that no read followed, and error() stays 0 because no read failed.
  EXPECT_EQ(readAll(in), "");
  EXPECT_EQ(offset(fd), 0);
  EXPECT_EQ(input.error(), 0);
  close(fd);
}

TEST(InputBuffer, AFailedReadEndsTheInputAfterWhatCameBefore) {
  const int fd = inputThatFailsAfter("X14FK123456\ny");
  ASSERT_GE(fd, 0);
  std::ostringstream out;
  InputBuffer input(fd, out, 5);
  std::istream in(&input);
  EXPECT_EQ(readAll(in), "X14FK123456\ny");
  EXPECT_EQ(input.error(), EIO);
  close(fd);
}

TEST(InputBuffer, ADirectoryFailsAtTheFirstRead) {
  const int fd = open("/", O_RDONLY);
  ASSERT_GE(fd, 0);
  std::ostringstream out;
  InputBuffer input(fd, out);
  std::istream in(&input);
  EXPECT_EQ(readAll(in), "");
  EXPECT_EQ(input.error(), EISDIR);
  close(fd);
}

}  // namespace
}  // namespace tarvik
