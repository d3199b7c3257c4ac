/*
 * Tests decodeVin1981_1986 and decodeVin1987_1996 on the shared decoder. Both cut the VIN at the
 * same positions: a two-character manufacturer prefix, vehicle type, GVW class, a three-character
 * series, engine, check digit, model year, plant, and the rest as the sequence. Each looks the
 * codes up in its own era's tables. The tests cover full records, each lookup missing alone or all
 * of them together, one VIN decoded by both eras, short texts, and tables that stay unchanged
 * after decoding.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "test_decoder.h"

namespace tarvik {
namespace {

constexpr const char* kEra1981 = "1981-1986";
constexpr const char* kEra1987 = "1987-1996 (including 1997-98 F250 HD and F350)";

VinInfo decode1981(const std::string& vin) {
  return testDecoder().decodeVin1981_1986(vin);
}
VinInfo decode1987(const std::string& vin) {
  return testDecoder().decodeVin1987_1996(vin);
}

// The reference record for decodeVin1981_1986. The missing-code cases copy it and edit it.
VinInfo expected1981() {
  return {
      .timePeriod = kEra1981,
      .vin = "1FTEF15Y5GNA12345",
      .worldManufacturer = "Ford Motor Company USA",
      .vehicleTypeCode = "T",
      .gvwClassCode = "E",
      .seriesCode = "F15",
      .engineCode = "Y",
      .checkDigit = "5",
      .modelYearCode = "G",
      .plantCode = "N",
      .sequenceNumber = "A12345",
      .seriesDescription = "F150 - 2 Wheel Drive Standard Cab",
      .engineDescription = "6Cyl 300 CID 4.9 Liter 1BBL Carb 1983-86",
      .plantDescription = "Norfolk, VA",
      .modelYear = "1986",
      .gvwClassDescription = "6,001 to 7,000 pounds F150 F250",
      .vehicleTypeDescription = "Ford / Lincoln, Truck (Completed Vehicle)",
  };
}

TEST(DecodeClassic, Decodes1981To1986MemberByMember) {
  EXPECT_EQ(decode1981("1FTEF15Y5GNA12345"), expected1981());
}

TEST(DecodeClassic, Decodes1987To1996MemberByMember) {
  const VinInfo expected{
      .timePeriod = kEra1987,
      .vin = "2FDKW26M3PKA12345",
      .worldManufacturer = "Ford Motor Company Canada",
      .vehicleTypeCode = "D",
      .gvwClassCode = "K",
      .seriesCode = "W26",
      .engineCode = "M",
      .checkDigit = "3",
      .modelYearCode = "P",
      .plantCode = "K",
      .sequenceNumber = "A12345",
      .seriesDescription = "F250 - 4 Wheel Drive Crew Cab",
      .engineDescription = "V8 7.3 Liter Diesel 1988-1994",
      .plantDescription = "Kansas City, MO",
      .modelYear = "1993",
      .gvwClassDescription = "10,001 to 14,000 pounds F350",
      .vehicleTypeDescription = "Ford / Lincoln, Incomplete Vehicle",
  };
  EXPECT_EQ(decode1987("2FDKW26M3PKA12345"), expected);
}

// One forced miss: the code is written over the reference VIN at position, copied into codeMember
// when there is one, and its description becomes "Unknown".
struct Miss {
  std::size_t position;  // 0-based start of the replaced code
  const char* code;
  std::string VinInfo::*codeMember;  // nullptr: no member holds the code
  std::string VinInfo::*description;
};

void PrintTo(const Miss& miss, std::ostream* out) {
  *out << miss.code;
}

class OneCodeMissing : public testing::TestWithParam<Miss> {};

TEST_P(OneCodeMissing, OnlyThatDescriptionIsUnknown) {
  const Miss& miss = GetParam();
  std::string vin = "1FTEF15Y5GNA12345";
  // The replacement is exactly as long as the code, so the VIN keeps its length and the other
  // codes keep their positions.
  vin.replace(miss.position, std::string(miss.code).size(), miss.code);
  VinInfo expected = expected1981();
  expected.vin = vin;
  // Pointers to members let one test body edit whichever member the case names.
  if (miss.codeMember != nullptr) expected.*miss.codeMember = miss.code;
  expected.*miss.description = "Unknown";
  EXPECT_EQ(decode1981(vin), expected);
}

// The cases cover all seven lookups. The check digit and the sequence are copied without a lookup,
// so they have no case. f15 misses because matching is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Positions, OneCodeMissing,
    testing::Values(Miss{0, "3F", nullptr, &VinInfo::worldManufacturer},
                    Miss{2, "5", &VinInfo::vehicleTypeCode, &VinInfo::vehicleTypeDescription},
                    Miss{3, "I", &VinInfo::gvwClassCode, &VinInfo::gvwClassDescription},
                    Miss{4, "f15", &VinInfo::seriesCode, &VinInfo::seriesDescription},
                    Miss{7, "R", &VinInfo::engineCode, &VinInfo::engineDescription},
                    Miss{9, "P", &VinInfo::modelYearCode, &VinInfo::modelYear},
                    Miss{10, "L", &VinInfo::plantCode, &VinInfo::plantDescription}));

TEST(DecodeClassic, AllSevenLookupsMissing) {
  // Every lookup misses, while the series, check digit and sequence are copied as cut, even X as a
  // check digit.
  const VinInfo info = decode1987("3Q5ZQQQ3XZZ000000");
  EXPECT_EQ(info.timePeriod, kEra1987);
  for (const std::string* text :
       {&info.worldManufacturer, &info.vehicleTypeDescription, &info.gvwClassDescription,
        &info.seriesDescription, &info.engineDescription, &info.modelYear,
        &info.plantDescription}) {
    EXPECT_EQ(*text, "Unknown");
  }
  EXPECT_EQ(info.seriesCode, "QQQ");
  EXPECT_EQ(info.checkDigit, "X");
  EXPECT_EQ(info.sequenceNumber, "000000");
}

TEST(DecodeClassic, EachEraAnswersFromItsOwnTablesOnly) {
  // W26, engine M, 1993 and plant K belong to 1987-1996 alone; engine F and plant P to both.
  const VinInfo later = decode1987("1FTHW26F9PPA00001");
  const VinInfo earlier = decode1981("1FTHW26F9PPA00001");
  EXPECT_EQ(later.seriesDescription, "F250 - 4 Wheel Drive Crew Cab");
  EXPECT_EQ(earlier.seriesDescription, "Unknown");
  EXPECT_EQ(later.engineDescription, "V8 7.3 Liter Turbo Diesel 1994-1998");
  EXPECT_EQ(earlier.engineDescription, "V8 302 CID 5.0 Liter 2BBL Carb 1981-84");
  EXPECT_EQ(later.modelYear, "1993");
  EXPECT_EQ(earlier.modelYear, "Unknown");
  EXPECT_EQ(later.plantDescription, "St. Paul, MN");
  EXPECT_EQ(earlier.plantDescription, "Twin Cities, MN");

  // Apart from those, the two records are the same.
  VinInfo aligned = earlier;
  aligned.timePeriod = later.timePeriod;
  aligned.seriesDescription = later.seriesDescription;
  aligned.engineDescription = later.engineDescription;
  aligned.modelYear = later.modelYear;
  aligned.plantDescription = later.plantDescription;
  EXPECT_EQ(aligned, later);
}

TEST(DecodeClassic, ShortTextsAreCutOrRejected) {
  // Eleven characters is the shortest text tested that decodes, giving an empty sequence. Shorter
  // sequences are kept as they are, not padded.
  EXPECT_EQ(decode1981("1FTEF15Y5GN").sequenceNumber, "");
  EXPECT_EQ(decode1981("1FTEF15Y5GNA1").sequenceNumber, "A1");
  // These texts, up to ten characters long, throw in both eras.
  for (const char* text : {"", "1FTEF15Y5", "1FTEF15Y5G"}) {
    EXPECT_THROW(decode1981(text), std::out_of_range) << text;
    EXPECT_THROW(decode1987(text), std::out_of_range) << text;
  }
}

TEST(DecodeClassic, DecodingChangesNoTable) {
  const VinDecoder& d = testDecoder();
  const VinInfo first = decode1981("3Q5ZQQQ3XZZ000000");
  EXPECT_EQ(decode1981("3Q5ZQQQ3XZZ000000"), first);
  // The counts are the table sizes as built. contains checks directly that the missed series was
  // not added by the lookup.
  EXPECT_EQ(d.series1981_1986.size(), 16u);
  EXPECT_EQ(d.modelYear1981_1986.size(), 6u);
  EXPECT_EQ(d.plant1981_1986.size(), 6u);
  EXPECT_FALSE(d.series1981_1986.contains("QQQ"));
}

}  // namespace
}  // namespace tarvik
