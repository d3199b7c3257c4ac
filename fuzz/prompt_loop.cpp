// Any bytes as standard input to the prompt loop: it must end and its output must stay whole.
// The same input is then run again with the output failing at a point taken from the input: the
// bytes taken before the failure must be the first bytes of the whole output, the status must be
// 1, and nothing may be read once the failure has shown.
//
// The first byte sets the size of the input buffer, the next two where the output fails as a
// share of the whole output (0xFFFF: it never fails); the rest is standard input.
#include "prompt_loop.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "full_disk.h"
#include "input_buffer.h"
#include "memory_file.h"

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

void requireWhole(std::string_view output) {
  const std::string rule(47, '=');
  require(output.starts_with(rule + "\n  TARVIK   \n" + rule + "\n"));
  require(output.ends_with("\nThank you for using the Tarvik!\n" + rule + "\n"));

  const std::size_t prompts = count(output, "\nEnter a Ford VIN to decode: ");
  const std::size_t answered = count(output, "\n========== VIN DECODER RESULTS ==========\n") +
                               count(output, "Invalid VIN format. Please enter a valid VIN.\n");
  require(prompts == answered || prompts == answered + 1);
  require(count(output, "Decode another VIN? (y/n): ") == answered);
}

int runLoop(int input, std::size_t bufferSize, std::ostream& out) {
  static const tarvik::VinDecoder decoder;
  tarvik::InputBuffer buffer(input, out, bufferSize);
  std::istream in(&buffer);
  return tarvik::runPromptLoop(decoder, in, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::size_t bufferSize = 1 + data[0] % 64;
  const std::size_t failAt = static_cast<std::size_t>(data[1]) << 8 | data[2];
  const int input =
      tarvik::memoryFile(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3));
  require(input >= 0);

  std::ostringstream whole;
  require(runLoop(input, bufferSize, whole) == 0);
  const std::string output = whole.str();
  requireWhole(output);

  require(lseek(input, 0, SEEK_SET) == 0);
  const std::size_t room = output.size() * failAt / 0xFFFF;
  off_t readAtFailure = -1;
  tarvik::FullDisk disk(room, 16, [&] { readAtFailure = tarvik::offset(input); });
  std::ostream out(&disk);
  const int status = runLoop(input, bufferSize, out);
  require(disk.taken() == output.substr(0, room));
  if (room < output.size()) {
    require(status == 1);
    require(tarvik::offset(input) == readAtFailure);
  } else {
    require(status == 0 && !disk.failed());
  }
  close(input);
  return 0;
}
