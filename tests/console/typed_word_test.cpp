/*
 * Tests readWord, which skips leading white space, keeps at most eighteen bytes of the next word
 * and leaves the white space after it unread. It also tests upperCaseAscii, which changes only a
 * to z. The table cases compare the kept word, the eof flag and the unread rest. Separate tests
 * cover input with no word and a five-megabyte word that must not be held whole.
 */
#include "typed_word.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

#include "generated_input.h"

namespace tarvik {
namespace {

struct WordCase {
  const char* name;
  std::string input;
  std::string word;  // what is kept
  std::string rest;  // what stays unread
  bool ended;        // the word was cut by the end of input
};

// Lets gtest name each case instead of dumping the struct's bytes.
void PrintTo(const WordCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadWord : public testing::TestWithParam<WordCase> {};

TEST_P(ReadWord, KeepsAtMostEighteenBytesAndLeavesTheWhiteSpaceAfterIt) {
  const WordCase& c = GetParam();
  std::istringstream in(c.input);
  // The classic locale fixes which bytes count as white space, so the high bytes in the table are
  // not classed by a user locale.
  in.imbue(std::locale::classic());
  // Seeded with other text to show that readWord replaces the word rather than appending to it.
  std::string word = "before";
  ASSERT_TRUE(readWord(in, word));
  EXPECT_EQ(word, c.word);
  EXPECT_EQ(in.eof(), c.ended);
  in.clear();
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.rest);
}

// The nineteen-byte case shows that bytes past the eighteenth are read and dropped, not left in
// the rest. The leading-space case shows that all six ASCII white-space bytes are skipped.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadWord,
    testing::Values(
        WordCase{"seventeen", "1FTFW1ET5DFA00001 y", "1FTFW1ET5DFA00001", " y", false},
        WordCase{"eighteen", "1FTFW1ET5DFA000012\n", "1FTFW1ET5DFA000012", "\n", false},
        WordCase{"nineteen", "1FTFW1ET5DFA0000123\tX", "1FTFW1ET5DFA000012", "\tX", false},
        WordCase{"after_white_space", " \t\n\v\f\rX14FK123456\n", "X14FK123456", "\n", false},
        WordCase{"cut_by_the_end", "\nX14FK123456", "X14FK123456", "", true},
        WordCase{"long_cut_by_the_end", std::string(40, 'a'), std::string(18, 'a'), "", true},
        WordCase{"high_bytes_are_not_white_space", "\xA0X14\x85 y", "\xA0X14\x85", " y", false}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

TEST(ReadWord, EndOfInputBeforeAWordLeavesTheWordAsItWas) {
  std::istringstream in(" \n\t\r\n");
  in.imbue(std::locale::classic());
  std::string word = "X14FK123456";
  // When only white space comes before the end, readWord fails, sets failbit and leaves word
  // untouched.
  EXPECT_FALSE(readWord(in, word));
  EXPECT_EQ(word, "X14FK123456");
  EXPECT_TRUE(in.fail());
}

TEST(ReadWord, AWordOfMegabytesIsCutWithoutBeingHeld) {
  GeneratedInput source('A', 5'000'000, "\nX14FK123456\n");
  std::istream in(&source);
  in.imbue(std::locale::classic());
  std::string word;
  ASSERT_TRUE(readWord(in, word));
  EXPECT_EQ(word, std::string(18, 'A'));
  // A capacity far below five million shows that the dropped bytes were skipped rather than stored
  // and trimmed.
  EXPECT_LT(word.capacity(), 1000u);
  ASSERT_TRUE(readWord(in, word));
  EXPECT_EQ(word, "X14FK123456");
}

TEST(UpperCaseAscii, ChangesTheTwentySixLettersAndNothingElse) {
  // The backquote and { sit on either side of a to z, and @ and [ on either side of A to Z, so a
  // range off by one would change them. The bytes above 0x7F must also stay unchanged.
  std::string text = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 `{@[ \xE1\xFF";
  upperCaseAscii(text);
  EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCXYZ 0123456789 `{@[ \xE1\xFF");
}

}  // namespace
}  // namespace tarvik
