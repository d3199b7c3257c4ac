#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarvik::test {

// Starts the built tarvik with `args` and the descriptors `input`, `output` and `error` as its
// standard input, output and error. Returns its process id, or -1 when it could not start.
pid_t startTarvik(const std::vector<std::string>& args, int input, int output, int error);

// Waits for a process to end: its exit status, or -1 when it did not exit normally.
int exitStatusOf(pid_t pid);

// Runs the built tarvik with `args`, standard input read from `inputPath` and standard output
// written to `outputPath`; standard error goes to `errorPath`. Returns the exit status, or -1
// when the program did not exit normally.
int runTarvik(const std::vector<std::string>& args, const std::string& inputPath,
              const std::string& outputPath, const std::string& errorPath);

// The same with standard input read from the open file descriptor `input`.
int runTarvik(const std::vector<std::string>& args, int input, const std::string& outputPath,
              const std::string& errorPath);

// Runs `script` with bash, $TARVIK naming the built tarvik, standard error to `errorPath`.
// Returns the script's exit status, or -1.
int runScript(const std::string& script, const std::string& errorPath);

std::string readFile(const std::string& path);

// Writes all of `text` to `fd`. A pipe whose reader has gone fails the write without the
// SIGPIPE that would end the test program.
bool writeAll(int fd, std::string_view text);

// Opens `path` for writing, created or emptied, not passed on to programs started later.
int createFile(const std::string& path);

std::string transcriptPath(const std::string& file);

// Files for the standard output and error of a run, this process's own so that tests running
// side by side never share one; removed when the test is done with them.
struct ScratchFiles {
  ScratchFiles();
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;
  ~ScratchFiles();

  std::string output;
  std::string errors;
};

}  // namespace tarvik::test
