/*
 * Tests decodeVin1980 on the shared decoder from testDecoder. The decoder cuts the text into a
 * three-character series, one engine character, one plant character and the rest as the sequence.
 * It looks each code up in its own table and fills only those members plus timePeriod and vin. The
 * tests cover a full record, partial or unknown lookups and other lengths, the members left empty,
 * texts too short to cut, and tables that stay unchanged after decoding.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "test_decoder.h"

namespace tarvik {
namespace {

TEST(Decode1980, FillsTheNineMembersOfTheEra) {
  const VinInfo expected{
      .timePeriod = "1980",
      .vin = "X14FK123456",
      .seriesCode = "X14",
      .engineCode = "F",
      .plantCode = "K",
      .sequenceNumber = "123456",
      .seriesDescription = "F150 - 4 Wheel Drive Super Cab",
      .engineDescription = "V8 302 CID 5.0 Liter 2BBL Carburetor",
      .plantDescription = "Kansas City, MO",
  };
  // Members not named in expected must come out empty for the records to compare equal.
  EXPECT_EQ(testDecoder().decodeVin1980("X14FK123456"), expected);
}

struct Case {
  const char* vin;
  const char* series;
  const char* engine;
  const char* plant;
  const char* sequence;
};

// Names each case by its VIN in the test output.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.vin;
}

class Decode1980Cases : public testing::TestWithParam<Case> {};

// A lookup that misses sets only its own description to "Unknown". The code members still hold the
// characters cut from the input.
TEST_P(Decode1980Cases, CutsAndLooksUpEachCode) {
  const Case& c = GetParam();
  const VinInfo info = testDecoder().decodeVin1980(c.vin);
  EXPECT_EQ(info.timePeriod, "1980");
  EXPECT_EQ(info.vin, c.vin);
  EXPECT_EQ(info.seriesDescription, c.series);
  EXPECT_EQ(info.engineDescription, c.engine);
  EXPECT_EQ(info.plantDescription, c.plant);
  EXPECT_EQ(info.sequenceNumber, c.sequence);
  // Joined together, the four codes give back the input, so the cuts are contiguous and cover
  // every character.
  EXPECT_EQ(info.seriesCode + info.engineCode + info.plantCode + info.sequenceNumber, c.vin);
}

INSTANTIATE_TEST_SUITE_P(
    Vins, Decode1980Cases,
    testing::Values(
        // Nothing known: still a 1980 record, with the default texts.
        Case{"QQQQQ123456", "Unknown", "Unknown", "Unknown", "123456"},
        // One code missing, the others present.
        Case{"F20GK000001", "Unknown", "V8 - 302cid - 2BBL carb - 1973-80", "Kansas City, MO",
             "000001"},
        Case{"F10QK000001", "F100 - 2 Wheel Drive", "Unknown", "Kansas City, MO", "000001"},
        Case{"F10GO000001", "F100 - 2 Wheel Drive", "V8 - 302cid - 2BBL carb - 1973-80", "Unknown",
             "000001"},
        // I is a plant of the era; letters in the sequence are kept as they are.
        Case{"F15EIAB1234", "F150 - 2 Wheel Drive", "6 Cyl 300 CID 4.9 Liter 1BBL Carburetor",
             "Highland Park, MI", "AB1234"},
        // Matching is exact: a lower-case series is not found.
        Case{"f10GK123456", "Unknown", "V8 - 302cid - 2BBL carb - 1973-80", "Kansas City, MO",
             "123456"},
        // Other lengths, handed over directly: the sequence is whatever follows character 5.
        Case{"U15JV", "U150 - 4 Wheel Bronco Wagon", "V8 - 460cid - 4BBL carb - 1973-80",
             "Kentucky Truck", ""},
        Case{"F36ZB12", "F350 - 4 Wheel Drive", "V8 400 CID 6.6 Liter 2BBL Carburetor",
             "Oakville, Ontario, Canada", "12"},
        Case{"X35SU1234567890", "F350 - 2 Wheel Drive Super Cab",
             "V8 - 400cid - 2BBL carb - 1977-80", "Louisville, KY", "1234567890"}));

TEST(Decode1980, LeavesTheOtherEightMembersEmpty) {
  const VinInfo info = testDecoder().decodeVin1980("X14FK123456");
  for (const std::string* member :
       {&info.worldManufacturer, &info.vehicleTypeCode, &info.gvwClassCode, &info.checkDigit,
        &info.modelYearCode, &info.modelYear, &info.gvwClassDescription,
        &info.vehicleTypeDescription}) {
    // Prints the member so that a failing case shows what text ended up in it.
    EXPECT_TRUE(member->empty()) << *member;
  }
}

TEST(Decode1980, TextTooShortForTheCutsThrows) {
  // These texts, up to four characters long, throw, while the five-character table case decodes
  // with an empty sequence.
  for (const char* text : {"", "F1", "F10G"}) {
    EXPECT_THROW(testDecoder().decodeVin1980(text), std::out_of_range) << text;
  }
}

TEST(Decode1980, DecodingChangesNoTable) {
  // Decoding the same unknown VIN twice must give equal records. A lookup that inserted an entry
  // on a miss, as std::map's operator[] does, would change the sizes checked next.
  const VinInfo first = testDecoder().decodeVin1980("QQQQQ123456");
  EXPECT_EQ(testDecoder().decodeVin1980("QQQQQ123456"), first);
  EXPECT_EQ(testDecoder().series1980.size(), 15u);
  EXPECT_EQ(testDecoder().engine1980.size(), 12u);
  EXPECT_EQ(testDecoder().plant1980.size(), 14u);
}

}  // namespace
}  // namespace tarvik
