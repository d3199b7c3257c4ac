/*
 * Checks that the built program copes with pipes left non-blocking on either side. The output test
 * runs one batch twice, first to a regular file and then into a non-blocking pipe whose reader
 * starts late, and requires identical bytes. The input test starts the program on an empty
 * non-blocking pipe, writes a recorded transcript only later, and requires the recorded output.
 * Both tests require empty standard error.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "memory_file.h"
#include "run_tarvik.h"

namespace tarvik::test {
namespace {

// A pipe with one end non-blocking, as another program sharing it may leave it.
bool pipeWithNonBlocking(int ends[2], int nonBlockingEnd) {
  // O_CLOEXEC keeps the test's copies of the pipe out of later children, so the reader sees end of
  // file once the program's write end closes.
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const int flags = fcntl(ends[nonBlockingEnd], F_GETFL);
  // O_NONBLOCK is a file status flag shared by every descriptor for that end, so the child
  // inherits it.
  return flags >= 0 && fcntl(ends[nonBlockingEnd], F_SETFL, flags | O_NONBLOCK) == 0;
}

std::string readToEnd(int fd) {
  std::string all;
  char chunk[65536];
  // Stops at end of file or at any error. The blocking read end waits here while the program is
  // still writing.
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
    all.append(chunk, static_cast<std::size_t>(got));
  }
  return all;
}

TEST(WaitingIo, ANonBlockingOutputPipeWithASlowReaderGetsEveryByte) {
  const ScratchFiles files;
  std::string batch;
  // About a megabyte of results: the pipe fills many times over while its reader sleeps.
  for (int vin = 0; vin < 2000; ++vin) batch += "1FTFW1ET5DFA00001\ny\n";
  batch += "n\n";
  const int input = memoryFile(batch);
  ASSERT_GE(input, 0);
  // The reference run writes to a regular file, where a write never comes back with EAGAIN.
  ASSERT_EQ(runTarvik({}, input, files.output, files.errors), 0);
  const std::string blocking = readFile(files.output);
  // The child shared this file's offset and left it at the end, so it is rewound for the second
  // run.
  ASSERT_EQ(lseek(input, 0, SEEK_SET), 0);

  int ends[2];
  ASSERT_TRUE(pipeWithNonBlocking(ends, 1));
  const int errors = createFile(files.errors);
  const pid_t pid = startTarvik({}, input, ends[1], errors);
  // Once the parent's write end is closed, the child is the only writer, so end of file marks the
  // moment it closes its output.
  close(ends[1]);
  close(errors);
  close(input);
  // While the test sleeps, the pipe fills and writes on the non-blocking end fail with EAGAIN
  // until reading starts.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string received = readToEnd(ends[0]);
  close(ends[0]);

  EXPECT_EQ(exitStatusOf(pid), 0);
  // More than ten times 65,536 bytes, so the pipe has to fill and drain many times.
  EXPECT_GT(blocking.size(), 10 * 65536u);
  EXPECT_TRUE(received == blocking) << received.size() << " of " << blocking.size() << " bytes";
  EXPECT_EQ(readFile(files.errors), "");
}

TEST(WaitingIo, ANonBlockingInputPipeIsWaitedOnUntilTheVinComes) {
  const ScratchFiles files;
  int ends[2];
  ASSERT_TRUE(pipeWithNonBlocking(ends, 0));
  const int output = createFile(files.output);
  const int errors = createFile(files.errors);
  const pid_t pid = startTarvik({}, ends[0], output, errors);
  close(ends[0]);
  close(output);
  close(errors);
  // Time for tarvik to find the pipe empty before anything is typed.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Each transcript pairs typed input with the exact output expected for it.
  const std::string typed = readFile(transcriptPath("era_1980.in"));
  EXPECT_TRUE(writeAll(ends[1], typed));
  // Closing the write end gives the program end of input after the transcript.
  close(ends[1]);

  EXPECT_EQ(exitStatusOf(pid), 0);
  EXPECT_EQ(readFile(files.output), readFile(transcriptPath("era_1980.out")));
  EXPECT_EQ(readFile(files.errors), "");
}

}  // namespace
}  // namespace tarvik::test
