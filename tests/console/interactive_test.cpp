/*
 * Runs the tarvik program as a child, once on a pseudo-terminal and once on pipes, and answers
 * only after each prompt or question has appeared in its output. A prompt left sitting in an
 * output buffer would therefore make the wait time out and fail the step, and each later step is
 * skipped once one fails. finish kills a child that never reached its farewell, so a stuck run
 * cannot hang the test, and it returns the child's status.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

#include "run_tarvik.h"
#include "test_paths.h"

namespace tarvik::test {
namespace {

// Reads what tarvik writes until `text` appears in what is new, or ten seconds pass.
bool waitFor(int from, std::string& seen, std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The search starts at what is new, so a prompt seen in an earlier step cannot satisfy a second
  // wait for the same prompt.
  const std::size_t start = seen.size();
  while (seen.find(text, start) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{from, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t got = read(from, chunk, sizeof chunk);
    // Zero or an error means tarvik's side has closed, so the awaited text can no longer come.
    if (got <= 0) return false;
    seen.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Each step waits for tarvik's prompt or question before it answers, as a person would.
struct Steps {
  bool prompted = false;
  bool asked = false;
  bool promptedAgain = false;
  bool farewell = false;
};

int finish(pid_t pid, bool ended) {
  if (!ended) kill(pid, SIGKILL);
  return exitStatusOf(pid);
}

TEST(Interactive, PromptAndQuestionShowOnATerminalBeforeAnyInput) {
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(kTarvikPath, kTarvikPath, static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers the forked child copied from the
    // parent.
    _exit(127);
  }

  std::string screen;
  Steps steps;
  steps.prompted = waitFor(terminal, screen, "Enter a Ford VIN to decode: ");
  steps.asked = steps.prompted && writeAll(terminal, "X14FK123456\n") &&
                waitFor(terminal, screen, "Decode another VIN? (y/n): ");
  steps.farewell = steps.asked && writeAll(terminal, "n\n") &&
                   waitFor(terminal, screen, "Thank you for using the Tarvik!");
  const int status = finish(pid, steps.farewell);
  close(terminal);

  EXPECT_TRUE(steps.prompted) << screen;
  EXPECT_TRUE(steps.asked) << screen;
  EXPECT_TRUE(steps.farewell) << screen;
  EXPECT_EQ(status, 0);
}

TEST(Interactive, AScriptOnPipesSeesEachPromptBeforeItSendsTheNextLine) {
  int toTarvik[2];
  int fromTarvik[2];
  // Close-on-exec keeps these ends from staying open in the child. An inherited write end of
  // toTarvik would keep tarvik from ever seeing the end of its input.
  ASSERT_EQ(pipe2(toTarvik, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(fromTarvik, O_CLOEXEC), 0);
  const pid_t pid = startTarvik({}, toTarvik[0], fromTarvik[1], STDERR_FILENO);
  close(toTarvik[0]);
  close(fromTarvik[1]);
  ASSERT_GE(pid, 0);

  std::string seen;
  Steps steps;
  steps.prompted = waitFor(fromTarvik[0], seen, "Enter a Ford VIN to decode: ");
  steps.asked = steps.prompted && writeAll(toTarvik[1], "X14FK123456\n") &&
                waitFor(fromTarvik[0], seen, "Decode another VIN? (y/n): ");
  steps.promptedAgain = steps.asked && writeAll(toTarvik[1], "y\n") &&
                        waitFor(fromTarvik[0], seen, "Enter a Ford VIN to decode: ");
  close(toTarvik[1]);  // the end of input ends the session
  steps.farewell = steps.promptedAgain && waitFor(fromTarvik[0], seen, "Thank you");
  const int status = finish(pid, steps.farewell);
  close(fromTarvik[0]);

  EXPECT_TRUE(steps.prompted) << seen;
  EXPECT_TRUE(steps.asked) << seen;
  EXPECT_TRUE(steps.promptedAgain) << seen;
  EXPECT_TRUE(steps.farewell) << seen;
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tarvik::test
