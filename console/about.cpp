/*
 * Writes the fixed about screen: the title with kVersion, the supported VIN eras, the license line
 * and the disclaimer, framed by 47-character rules of = and divided by rules of -.
 */
#include "about.h"

#include <string>

#include "version.h"

namespace tarvik {

void about(std::ostream& out) {
  const std::string equalsRule(47, '=');
  const std::string hyphenRule(47, '-');
  out << equalsRule << '\n';
  out << "Tarvik - Ford VIN Decoder v" << kVersion << ".\n";
  out << hyphenRule << '\n';
  out << "This tool decodes Ford Vehicle Identification Numbers (VINs)\n"
         "across multiple eras:\n"
         "  * 1980 (11-character VINs)\n"
         "  * 1981-1996 (Classic 17-character format)\n"
         "  * 1999 and newer (Modern format)\n"
         "\n";
  out << hyphenRule << '\n';
  out << "License Information: tarvik@example.org\n";
  out << "This program is freeware: you may use and share it free of charge.\n";
  out << hyphenRule << '\n';
  out << "DISCLAIMER:\n";
  out << "Decoded information is for reference only and comes without warranty; check it against "
         "the vehicle's own documents.\n";
  // Nothing is flushed here; main flushes out and turns a failed flush into status 1.
  out << equalsRule << '\n';
}

}  // namespace tarvik
