#include <unistd.h>

#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>

#include "about.h"
#include "input_buffer.h"
#include "output_buffer.h"
#include "prompt_loop.h"
#include "vin_decoder.h"

int main(int argc, char**) {
  tarvik::OutputBuffer standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  if (argc > 1) {
    tarvik::about(out);
    return out.flush() ? 0 : 1;
  }
  const tarvik::VinDecoder decoder;
  tarvik::InputBuffer standardInput(STDIN_FILENO, out);
  std::istream in(&standardInput);
  const int status = tarvik::runPromptLoop(decoder, in, out);
  if (standardInput.error() == 0) return status;
  std::cerr << "tarvik: cannot read standard input: " << std::strerror(standardInput.error())
            << '\n';
  return 1;
}
