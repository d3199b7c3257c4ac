/*
 * Console entry point: with any argument it prints the about screen, otherwise it runs the prompt
 * loop over standard input and output, then maps write and read errors to the exit status.
 */
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>

#include "about.h"
#include "input_buffer.h"
#include "output_buffer.h"
#include "prompt_loop.h"
#include "vin_decoder.h"

namespace {

// The message is built whole, so it reaches std::cerr in a single insertion; always returns 1.
int failure(const char* what, int error) {
  std::cerr << std::string("tarvik: cannot ") + what + ": " + std::strerror(error) + '\n';
  return 1;
}

// A failed write is named before a failed read: once output fails nothing more is read.
int exitStatus(int status, int writeError, int readError) {
  if (writeError != 0) return failure("write standard output", writeError);
  if (readError != 0) return failure("read standard input", readError);
  return status;
}

}  // namespace

int main(int argc, char**) {
  tarvik::OutputBuffer standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  if (argc > 1) {
    tarvik::about(out);
    const int status = out.flush() ? 0 : 1;
    // No decoder is built and nothing is read on this path, so the read error is passed as 0.
    return exitStatus(status, standardOutput.error(), 0);
  }
  const tarvik::VinDecoder decoder;
  tarvik::InputBuffer standardInput(STDIN_FILENO, out);
  std::istream in(&standardInput);
  const int status = tarvik::runPromptLoop(decoder, in, out);
  return exitStatus(status, standardOutput.error(), standardInput.error());
}
