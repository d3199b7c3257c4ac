/*
 * Runs the built program under a pseudo-terminal and drives one exchange: wait for the VIN prompt,
 * type a VIN, wait for the follow-up question, answer no, and wait for the farewell. Each prompt
 * has to reach the terminal before anything is typed, so the test shows that prompts are flushed
 * without waiting for input or a full buffer. If a step times out, the later steps are skipped and
 * the child is killed so that waitpid cannot hang.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

#include "test_paths.h"

namespace tarvik::test {
namespace {

// Reads what the terminal shows until `text` appears or ten seconds pass.
bool waitFor(int terminal, std::string& screen, std::string_view text) {
  // One deadline covers the whole wait, so many small reads cannot stretch it past ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (screen.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{terminal, POLLIN, 0};
    // The remaining milliseconds are recomputed each round. A timeout or a poll error ends the
    // wait.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t got = read(terminal, chunk, sizeof chunk);
    // Zero bytes or an error, such as EIO once the child's side of the terminal has closed, means
    // no more output will come.
    if (got <= 0) return false;
    screen.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

TEST(Terminal, PromptAndQuestionShowBeforeAnyInput) {
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // In the child, forkpty has made the terminal its standard streams. Exit status 127 marks a
    // failed exec.
    execl(kTarvikPath, kTarvikPath, static_cast<char*>(nullptr));
    _exit(127);
  }

  std::string screen;
  const bool prompted = waitFor(terminal, screen, "Enter a Ford VIN to decode: ");
  bool asked = false;
  bool farewell = false;
  if (prompted && write(terminal, "X14FK123456\n", 12) == 12) {
    asked = waitFor(terminal, screen, "Decode another VIN? (y/n): ");
  }
  if (asked && write(terminal, "n\n", 2) == 2) {
    farewell = waitFor(terminal, screen, "Thank you for using the Tarvik!");
  }
  // The child is killed only after a failed step. After the farewell it must exit by itself with
  // status 0.
  if (!farewell) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(terminal);

  EXPECT_TRUE(prompted) << screen;
  EXPECT_TRUE(asked) << screen;
  EXPECT_TRUE(farewell) << screen;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace tarvik::test
