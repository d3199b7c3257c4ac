#include "prompt_loop.h"

#include <locale>
#include <string>

#include "results_block.h"
#include "typed_word.h"
#include "version.h"

namespace tarvik {

namespace {

void writeBanner(std::ostream& out) {
  const std::string rule(47, '=');
  out << rule << '\n';
  out << "  TARVIK   \n";
  out << rule << '\n';
  out << "Supports VIN formats from:\n";
  out << "  - 1980 (11 characters)\n";
  out << "  - 1981-1986 (17 characters)\n";
  out << "  - 1987-1996 (including 1997-98 F250 HD and F350)\n";
  out << "  - 1999+ (Newer Models)\n";
  out << rule << '\n';
  out << "  Version " << kVersion << '\n';
  out << rule << '\n';
}

}  // namespace

int runPromptLoop(const VinDecoder& decoder, std::istream& in, std::ostream& out) {
  // Letters, case and white space are ASCII only.
  in.imbue(std::locale::classic());

  writeBanner(out);
  std::string text;
  char answer = 'y';
  // Nothing is read once output has failed. End of input, or a failed read, ends the loop as an
  // n would; otherwise the last word would repeat forever.
  while (answer == 'y' || answer == 'Y') {
    if (!(out << "\nEnter a Ford VIN to decode: ") || !readWord(in, text)) break;
    upperCaseAscii(text);
    printResults(decoder.decodeVin(text), out);
    if (!(out << "Decode another VIN? (y/n): ") || !(in >> answer)) break;
  }
  if (!out) return 1;
  out << "\nThank you for using the Tarvik!\n" << std::string(47, '=') << '\n';
  return out.flush() ? 0 : 1;
}

}  // namespace tarvik
