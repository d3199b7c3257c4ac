/*
 * Tests ReferenceTable built from ReferenceRow arrays: codes match exactly, the first row of a
 * repeated code wins, lookup returns a fallback (Unknown unless one is given) on a miss, and the
 * table keeps its own copies of the row strings.
 */
#include "reference_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvik {
namespace {

TEST(ReferenceTable, FirstRowOfARepeatedCodeCounts) {
  const std::array<ReferenceRow, 4> rows{{
      {"A1", "first"},
      {"B2", "other"},
      {"A1", "second"},
      {"A1", "third"},
  }};
  const ReferenceTable table(rows);
  // Four rows with A1 three times give two codes, and the later A1 rows are dropped.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.text("A1"), "first");
  EXPECT_EQ(lookup(table, "A1"), "first");
}

TEST(ReferenceTable, MatchesCodesExactly) {
  const std::array<ReferenceRow, 1> rows{{{"F15", "F150"}}};
  const ReferenceTable table(rows);
  for (const char* code : {"F1", "F150", "f15", " F15", "F15 ", ""}) {
    EXPECT_FALSE(table.contains(code)) << '"' << code << '"';
  }
  EXPECT_TRUE(table.contains("F15"));
}

TEST(ReferenceTable, MissGivesFallbackAndChangesNothing) {
  const std::array<ReferenceRow, 1> rows{{{"K", "Kansas City, MO"}}};
  const ReferenceTable table(rows);
  for (int i = 0; i < 3; ++i) {
    // Repeated misses must not add the missed code, as the size check below confirms.
    EXPECT_EQ(lookup(table, "Q"), "Unknown");
    EXPECT_EQ(lookup(table, "Q", "Unknown Ford series"), "Unknown Ford series");
  }
  EXPECT_FALSE(table.contains("Q"));
  EXPECT_EQ(table.size(), 1u);
}

TEST(ReferenceTable, KeepsItsOwnCopies) {
  std::string code = "Z9";
  std::string text = "zed nine";
  const std::array<ReferenceRow, 1> rows{{{code, text}}};
  const ReferenceTable table(rows);
  code = "XX";
  text = "changed!";
  EXPECT_EQ(lookup(table, "Z9"), "zed nine");
}

}  // namespace
}  // namespace tarvik
