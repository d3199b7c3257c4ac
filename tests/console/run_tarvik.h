#pragma once

#include <string>
#include <vector>

namespace tarvik::test {

// Runs the built tarvik with `args`, standard input read from `inputPath` and standard output
// written to `outputPath`; standard error goes to `errorPath`. Returns the exit status, or -1
// when the program did not exit normally.
int runTarvik(const std::vector<std::string>& args, const std::string& inputPath,
              const std::string& outputPath, const std::string& errorPath);

// The same with standard input read from the open file descriptor `input`.
int runTarvik(const std::vector<std::string>& args, int input, const std::string& outputPath,
              const std::string& errorPath);

std::string readFile(const std::string& path);

}  // namespace tarvik::test
