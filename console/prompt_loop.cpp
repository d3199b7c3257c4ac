#include "prompt_loop.h"

#include <locale>
#include <string>

#include "results_block.h"
#include "version.h"

namespace tarvik {

namespace {

void writeBanner(std::ostream& out) {
  const std::string rule(47, '=');
  out << rule << std::endl;
  out << "  TARVIK   " << std::endl;
  out << rule << std::endl;
  out << "Supports VIN formats from:" << std::endl;
  out << "  - 1980 (11 characters)" << std::endl;
  out << "  - 1981-1986 (17 characters)" << std::endl;
  out << "  - 1987-1996 (including 1997-98 F250 HD and F350)" << std::endl;
  out << "  - 1999+ (Newer Models)" << std::endl;
  out << rule << std::endl;
  out << "  Version " << kVersion << std::endl;
  out << rule << std::endl;
}

void toUpperAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace

int runPromptLoop(const VinDecoder& decoder, std::istream& in, std::ostream& out) {
  // Letters, case and white space are ASCII only, and every read shows what was written first.
  in.imbue(std::locale::classic());
  in.tie(&out);

  writeBanner(out);
  std::string text;
  char answer = 'y';
  // Each read waits on output that is flushed first, so lost output stops the reading at once.
  // End of input ends the loop as an n would; otherwise the last word would repeat forever.
  while (answer == 'y' || answer == 'Y') {
    if (!(out << "\nEnter a Ford VIN to decode: " << std::flush)) break;
    if (!(in >> text)) break;
    toUpperAscii(text);
    printResults(decoder.decodeVin(text), out);
    if (!(out << "Decode another VIN? (y/n): " << std::flush)) break;
    if (!(in >> answer)) break;
  }
  if (!out) return 1;
  out << "\nThank you for using the Tarvik!" << std::endl;
  out << std::string(47, '=') << std::endl;
  return out ? 0 : 1;
}

}  // namespace tarvik
