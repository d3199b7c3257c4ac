/*
 * Checks that OutputBuffer holds short output back from its file descriptor and delivers every
 * byte in order once it fills or is flushed. It also checks that a failing write stays hidden from
 * the insertion, shows when the stream is flushed, and is kept for error().
 */
#include "output_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "memory_file.h"

namespace tarvik {
namespace {

std::string contentOf(int fd) {
  // Sizes the string from the end offset and reads from offset 0 with pread, so the descriptor's
  // own position is not moved. A short read returns a marker text that no expected content equals.
  std::string content(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
  if (pread(fd, content.data(), content.size(), 0) != static_cast<ssize_t>(content.size())) {
    return "(unreadable)";
  }
  return content;
}

TEST(OutputBuffer, WritesOnlyWhenFullOrFlushedAndLosesNothing) {
  const int fd = memoryFile("");
  ASSERT_GE(fd, 0);
  OutputBuffer buffer(fd);
  std::ostream out(&buffer);
  out << "\nEnter a Ford VIN to decode: ";
  EXPECT_EQ(contentOf(fd), "");

  std::string expected = "\nEnter a Ford VIN to decode: ";
  // The lines add up to 208,890 bytes (10 of 7 bytes, 90 of 8, 900 of 9, 9,000 of 10, 10,000 of
  // 11), and some of them must reach the file before the explicit flush.
  for (int line = 0; line < 20'000; ++line) {
    const std::string text = "line " + std::to_string(line) + '\n';
    out << text;
    expected += text;
  }
  EXPECT_GT(contentOf(fd).size(), 0u);
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(contentOf(fd), expected);
  close(fd);
}

TEST(OutputBuffer, AFailedWriteShowsAtTheFlush) {
  // /dev/full opens normally but fails every write with ENOSPC. Insertion succeeds while the text
  // sits in the buffer, so the failure can only appear at the flush.
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  OutputBuffer buffer(fd);
  std::ostream out(&buffer);
  EXPECT_TRUE(out << "Thank you for using the Tarvik!\n");
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(buffer.error(), ENOSPC);
  close(fd);
}

}  // namespace
}  // namespace tarvik
