// Any bytes as standard input to the prompt loop: it must end, and its output must stay whole.
#include "prompt_loop.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++found;
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tarvik::VinDecoder decoder;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  require(tarvik::runPromptLoop(decoder, in, out) == 0);

  const std::string rule(47, '=');
  const std::string output = out.str();
  require(output.starts_with(rule + "\n  TARVIK   \n" + rule + "\n"));
  require(output.ends_with("\nThank you for using the Tarvik!\n" + rule + "\n"));

  const std::size_t prompts = count(output, "\nEnter a Ford VIN to decode: ");
  const std::size_t answered = count(output, "\n========== VIN DECODER RESULTS ==========\n") +
                               count(output, "Invalid VIN format. Please enter a valid VIN.\n");
  require(prompts == answered || prompts == answered + 1);
  require(count(output, "Decode another VIN? (y/n): ") == answered);
  return 0;
}
