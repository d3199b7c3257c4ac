#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "failing_input.h"
#include "run_tarvik.h"
#include "test_paths.h"

namespace tarvik::test {
namespace {

struct Transcript {
  const char* name;  // <name>.out is the expected output; <name>.in the input, if any
  std::vector<std::string> args;
};

void PrintTo(const Transcript& transcript, std::ostream* out) {
  *out << transcript.name;
}

class EndToEnd : public testing::TestWithParam<Transcript> {
 protected:
  ScratchFiles files_;
};

TEST_P(EndToEnd, WritesTheTranscriptExactly) {
  const Transcript& transcript = GetParam();
  const std::string name = transcript.name;
  const std::string input = transcript.args.empty() ? transcriptPath(name + ".in") : "/dev/null";
  EXPECT_EQ(runTarvik(transcript.args, input, files_.output, files_.errors), 0);
  EXPECT_EQ(readFile(files_.output), readFile(transcriptPath(name + ".out")));
  EXPECT_EQ(readFile(files_.errors), "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EndToEnd,
    testing::Values(Transcript{"about", {"--help"}}, Transcript{"about", {"x", "-v", ""}},
                    Transcript{"empty_input", {}}, Transcript{"era_1980", {}},
                    Transcript{"era_1981_1986", {}}, Transcript{"era_1987_1996", {}},
                    Transcript{"era_newer", {}}, Transcript{"invalid", {}},
                    Transcript{"upper_casing", {}}, Transcript{"white_space", {}},
                    Transcript{"answer_yes", {}}, Transcript{"answer_then_vin", {}},
                    Transcript{"two_vins_one_line", {}}, Transcript{"answer_capital_y", {}},
                    Transcript{"answer_digit", {}}, Transcript{"answer_high_byte", {}},
                    Transcript{"end_before_answer", {}}, Transcript{"end_after_yes", {}}),
    [](const testing::TestParamInfo<Transcript>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

struct FailedWrite {
  const char* script;
  const char* reason;
};

// Status 1 and one line on standard error, on both roads and for each usual cause. SIGPIPE is
// ignored only where the reader goes away: by default it ends the program, as it should.
TEST(EndToEnd, AFailedWriteIsReportedWithItsReason) {
  const FailedWrite cases[] = {
      {R"(printf 'X14FK123456\nn\n' | "$TARVIK" >/dev/full)", "No space left on device"},
      {R"("$TARVIK" --about >/dev/full)", "No space left on device"},
      {R"(printf 'X14FK123456\nn\n' | "$TARVIK" >&-)", "Bad file descriptor"},
      {R"(yes 'X14FK123456 y' | (trap '' PIPE; exec "$TARVIK") | head -c 100 >/dev/null
          exit "${PIPESTATUS[1]}")",
       "Broken pipe"},
  };
  const ScratchFiles files;
  for (const FailedWrite& failed : cases) {
    EXPECT_EQ(runScript(failed.script, files.errors), 1) << failed.script;
    EXPECT_EQ(readFile(files.errors),
              std::string("tarvik: cannot write standard output: ") + failed.reason + "\n")
        << failed.script;
  }
}

TEST(EndToEnd, FailedOutputStopsTheReading) {
  // Endless input: only the failed writes can end this run.
  const std::string command =
      std::string("yes 'X14FK123456 y' | '") + kTarvikPath + "' >/dev/full 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

// The farewell still ends the output, then standard error names the reason: a directory fails
// at the first read, a hung-up terminal after what it had sent.
TEST(EndToEnd, AFailedReadIsReportedAfterTheFarewell) {
  const ScratchFiles files;
  EXPECT_EQ(runTarvik({}, "/", files.output, files.errors), 1);
  EXPECT_EQ(readFile(files.output), readFile(transcriptPath("empty_input.out")));
  EXPECT_EQ(readFile(files.errors), "tarvik: cannot read standard input: Is a directory\n");

  const int input = inputThatFailsAfter(readFile(transcriptPath("end_after_yes.in")));
  ASSERT_GE(input, 0);
  EXPECT_EQ(runTarvik({}, input, files.output, files.errors), 1);
  close(input);
  EXPECT_EQ(readFile(files.output), readFile(transcriptPath("end_after_yes.out")));
  EXPECT_EQ(readFile(files.errors), "tarvik: cannot read standard input: Input/output error\n");
}

}  // namespace
}  // namespace tarvik::test
