#include <iostream>

#include "about.h"
#include "prompt_loop.h"
#include "vin_decoder.h"

int main(int argc, char**) {
  // The streams keep their own buffers; every line end still flushes.
  std::ios::sync_with_stdio(false);
  if (argc > 1) {
    tarvik::about(std::cout);
    return std::cout ? 0 : 1;
  }
  const tarvik::VinDecoder decoder;
  return tarvik::runPromptLoop(decoder, std::cin, std::cout);
}
