/*
 * Starts the built tarvik, or a bash script that reaches it through $TARVIK, as a child process
 * with chosen descriptors as its standard streams, then waits for its exit status. A private spawn
 * helper runs posix_spawn with dup2 actions. startTarvik, runTarvik and runScript open the files,
 * spawn, close the parent's copies and pass the pid to exitStatusOf. The other helpers read and
 * create files, write to pipes without dying of SIGPIPE, and name per-process scratch files that
 * ScratchFiles deletes when it is destroyed.
 */
#include "run_tarvik.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include "test_paths.h"

// POSIX has programs declare environ themselves. Through it, children inherit this process's
// environment.
extern char** environ;

namespace tarvik::test {

namespace {

// words is taken by value because argv needs non-const char pointers. data() on this own copy
// provides them, and they stay valid until posix_spawn returns.
pid_t spawn(const char* path, std::vector<std::string> words, char** environment, int input,
            int output, int error) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The dup2 actions run only in the child, so descriptors opened with O_CLOEXEC still arrive at
  // 0, 1 and 2, while the originals close at exec.
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, error, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn reports failure through its return value. Turning that into -1 lets exitStatusOf
  // return -1 without waiting.
  return spawned == 0 ? pid : -1;
}

std::string scratchPath(const std::string& what) {
  // The process id keeps the names of test binaries running side by side in one temporary
  // directory apart.
  return testing::TempDir() + "tarvik_" + std::to_string(getpid()) + "_" + what;
}

}  // namespace

pid_t startTarvik(const std::vector<std::string>& args, int input, int output, int error) {
  // argv[0] is the program's path, followed by args unchanged.
  std::vector<std::string> words{kTarvikPath};
  words.insert(words.end(), args.begin(), args.end());
  return spawn(kTarvikPath, words, environ, input, output, error);
}

int exitStatusOf(pid_t pid) {
  int status = 0;
  // A negative pid, a failed wait and a death by signal all give -1, which no normal exit status
  // equals.
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int runTarvik(const std::vector<std::string>& args, const std::string& inputPath,
              const std::string& outputPath, const std::string& errorPath) {
  const int input = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (input < 0) return -1;
  // The input descriptor is closed whatever the run returned.
  const int status = runTarvik(args, input, outputPath, errorPath);
  close(input);
  return status;
}

int runTarvik(const std::vector<std::string>& args, int input, const std::string& outputPath,
              const std::string& errorPath) {
  const int output = createFile(outputPath);
  const int error = createFile(errorPath);
  // The child starts only if both files opened. The parent closes its copies straight away, so the
  // files stay open only through the child's own descriptors.
  const pid_t pid = output >= 0 && error >= 0 ? startTarvik(args, input, output, error) : -1;
  if (output >= 0) close(output);
  if (error >= 0) close(error);
  return exitStatusOf(pid);
}

int runScript(const std::string& script, const std::string& errorPath) {
  // Prepended to a copy of this process's environment. The pointers refer to named and to
  // environ's own strings, and both outlive the spawn.
  std::string named = std::string("TARVIK=") + kTarvikPath;
  std::vector<char*> environment{named.data()};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.push_back(*variable);
  }
  environment.push_back(nullptr);

  // Scripts read from /dev/null, so they see end of input at once, and their standard output goes
  // straight to this process's descriptor 1.
  const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int error = createFile(errorPath);
  const pid_t pid = input >= 0 && error >= 0 ? spawn("/bin/bash", {"bash", "-c", script},
                                                     environment.data(), input, 1, error)
                                             : -1;
  if (input >= 0) close(input);
  if (error >= 0) close(error);
  return exitStatusOf(pid);
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool writeAll(int fd, std::string_view text) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t before;
  // With SIGPIPE blocked in this thread, a write to a pipe with no reader fails with EPIPE instead
  // of ending the process, and the signal stays pending.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  // A single write: a partial write counts as a failure and is not retried.
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // A SIGPIPE this write raised is taken here, while it is still blocked.
  const timespec now{};
  // The zero timeout makes sigtimedwait return at once, consuming the pending signal so that it is
  // not delivered when the old mask is restored.
  if (!written && errno == EPIPE) sigtimedwait(&pipeSignal, nullptr, &now);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return written;
}

int createFile(const std::string& path) {
  // The 0644 mode applies only when the file is created, less the umask.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

std::string transcriptPath(const std::string& file) {
  return std::string(kTranscriptDir) + "/" + file;
}

// Both names depend only on the process id, so two ScratchFiles in one process get the same paths.
ScratchFiles::ScratchFiles() : output(scratchPath("stdout")), errors(scratchPath("stderr")) {}

ScratchFiles::~ScratchFiles() {
  // Removal errors are ignored, for example when a run never created the file.
  std::remove(output.c_str());
  std::remove(errors.c_str());
}

}  // namespace tarvik::test
