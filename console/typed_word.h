#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace tarvik {

// A VIN has 11 or 17 characters, so a word of 18 bytes is already invalid whatever follows; no
// more is kept, however long the word.
constexpr std::size_t kKeptWordBytes = 18;

// Reads a word as `in >> word` does: skips white space by the stream's locale, then takes bytes
// up to white space or end of input. Only the first kKeptWordBytes are kept; the rest is
// skipped. Returns false, leaving `word` as it was, when input ends before a word starts.
bool readWord(std::istream& in, std::string& word);

// Turns a to z into A to Z in place; every other byte stays as it is.
void upperCaseAscii(std::string& text);

}  // namespace tarvik
