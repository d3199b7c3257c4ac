/*
 * Reads one word straight from a stream's buffer with a length cap, and upper-cases ASCII letters.
 */
#include "typed_word.h"

#include <locale>

namespace tarvik {

bool readWord(std::istream& in, std::string& word) {
  const std::istream::sentry ready(in);
  if (!ready) return false;
  const auto& ctype = std::use_facet<std::ctype<char>>(in.getloc());
  std::streambuf& source = *in.rdbuf();
  word.clear();
  // sgetc peeks and snextc advances, so the white space that ends a word stays in the stream;
  // bytes past kKeptWordBytes are consumed but not kept.
  for (auto c = source.sgetc();; c = source.snextc()) {
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
      in.setstate(std::ios::eofbit);
      break;
    }
    const char byte = std::streambuf::traits_type::to_char_type(c);
    if (ctype.is(std::ctype_base::space, byte)) break;
    if (word.size() < kKeptWordBytes) word.push_back(byte);
  }
  return true;
}

void upperCaseAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace tarvik
