/*
 * Checks decodeVinNewer on the shared decoder from testDecoder(). A worked VIN is compared against
 * a full expected record. A VIN with no known code shows that each miss gets its own fallback text
 * while the raw code slices are still copied out. A parameter table shows that the engine table is
 * picked by the vehicle type in the third character. The last tests show that a miss in one
 * position leaves the others decoded, and that texts under 11 characters throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "test_decoder.h"

namespace tarvik {
namespace {

// Engine misses read this text, not the "Unknown" that the other description members fall back to.
constexpr const char* kNotDecoded = "Engine spec code not decoded";

VinInfo decodeNewer(const std::string& vin) {
  return testDecoder().decodeVinNewer(vin);
}

TEST(DecodeNewer, DecodesTheWorkedExampleMemberByMember) {
  // Traced: 1FT is the manufacturer, with T, its third character, as vehicle type; F is the GVW
  // class; W1E the series; T the engine; 5 the check digit; D the model year, the 15th code of the
  // 1999-based cycle, so 2013; F the plant; A00001 the sequence number.
  const VinInfo expected{
      .timePeriod = "1999+",
      .vin = "1FTFW1ET5DFA00001",
      .worldManufacturer = "Ford Motor Company, USA",
      .vehicleTypeCode = "T",
      .gvwClassCode = "F",
      .seriesCode = "W1E",
      .engineCode = "T",
      .checkDigit = "5",
      .modelYearCode = "D",
      .plantCode = "F",
      .sequenceNumber = "A00001",
      .seriesDescription = "F-Series, F-150, 4X4, SuperCrew Truck",
      .engineDescription = "3.5L, GTDI V-6 FFV/Gasoline, Ford, 320/310 N.BHP",
      .plantDescription = "Dearborn: Dearborn, Michigan",
      .modelYear = "2013",
      .gvwClassDescription = "7,001 to 8,000 pounds",
      .vehicleTypeDescription = "Ford / Lincoln, Truck (Completed Vehicle)",
  };
  EXPECT_EQ(decodeNewer("1FTFW1ET5DFA00001"), expected);
}

TEST(DecodeNewer, NothingKnownStillGivesACompleteRecord) {
  const VinInfo info = decodeNewer("ZZ9IQQQA0UVZZZZZZ");
  EXPECT_EQ(info.timePeriod, "1999+");
  EXPECT_EQ(info.worldManufacturer, "Unknown");
  EXPECT_EQ(info.vehicleTypeDescription, "Unknown");
  EXPECT_EQ(info.gvwClassDescription, "Unknown");
  EXPECT_EQ(info.seriesCode, "QQQ");
  EXPECT_EQ(info.seriesDescription, "Unknown Ford series");
  EXPECT_EQ(info.engineCode, "A");
  EXPECT_EQ(info.engineDescription, kNotDecoded);
  EXPECT_EQ(info.checkDigit, "0");
  EXPECT_EQ(info.modelYearCode, "U");
  EXPECT_EQ(info.modelYear, "Unknown");
  EXPECT_EQ(info.plantDescription, "Unknown");
  EXPECT_EQ(info.sequenceNumber, "ZZZZZZ");
  // A second decode of the same text must give an equal record, so misses leave no state behind
  // that would change a later result.
  EXPECT_EQ(decodeNewer("ZZ9IQQQA0UVZZZZZZ"), info);
}

struct Engine {
  const char* manufacturer;  // its third character is the vehicle type
  const char* code;
  const char* description;
};

void PrintTo(const Engine& engine, std::ostream* out) {
  *out << engine.manufacturer << '_' << engine.code;
}

class EngineTable : public testing::TestWithParam<Engine> {};

TEST_P(EngineTable, FollowsTheVehicleType) {
  const Engine& engine = GetParam();
  // Only the manufacturer and engine code vary; for example 1FA and F give 1FAFP8CF5MF100001, 17
  // characters with the engine code at position 8.
  const std::string vin = std::string(engine.manufacturer) + "FP8C" + engine.code + "5MF100001";
  const VinInfo info = decodeNewer(vin);
  EXPECT_EQ(info.engineCode, engine.code);
  EXPECT_EQ(info.engineDescription, engine.description);
}

// Passenger cars (types A, N, E, W and 1) read the car engines; every other type the others.
INSTANTIATE_TEST_SUITE_P(
    Types, EngineTable,
    testing::Values(Engine{"1FA", "F", "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem"},
                    Engine{
                        "1FA", "C",
                        "3.0L, V6 Gasoline, Ford, 350 N.BHP w/Prem - FWD,400 N.BHP w/Prem - AWD"},
                    Engine{"1LN", "J", "1.6L, Ti-VCT I-4 Flex, Ford, 120 N.BHP"},
                    Engine{"1ME", "U", "2.0L, 4V ATK HEV I-4 Hybrid/Electric, Ford, 188 N.BHP"},
                    Engine{"1MW", "Z", "5.2L, Ti-VCT V-8 Gasoline, Ford, 526 N.BHP"},
                    Engine{"1L1", "0", "5.0L, Ti-VCT V-8 Gasoline, Ford, 480 N.BHP Prem"},
                    Engine{"1FA", "1", kNotDecoded},
                    Engine{"1FT", "C", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP"},
                    Engine{"1FT", "F", kNotDecoded},
                    Engine{"1FM", "X", "6.7L, V-8 Diesel, Ford, 330/725 N.BHP"},
                    Engine{"1FD", "S", "6.8L, V-10 Gasoline, Ford, 305 N.BHP"},
                    // An unknown vehicle type is no passenger car.
                    Engine{"1F5", "F", kNotDecoded},
                    Engine{"1F5", "C", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP"}));

TEST(DecodeNewer, EachMissStaysInItsOwnMember) {
  // Plant S and GVW class 1 are unknown; everything else of the VIN decodes.
  const VinInfo info = decodeNewer("1FT1W1ET5DSA00001");
  EXPECT_EQ(info.gvwClassCode, "1");
  EXPECT_EQ(info.gvwClassDescription, "Unknown");
  EXPECT_EQ(info.plantCode, "S");
  EXPECT_EQ(info.plantDescription, "Unknown");
  EXPECT_EQ(info.worldManufacturer, "Ford Motor Company, USA");
  EXPECT_EQ(info.modelYear, "2013");
  // W1E is a known series, so the two misses did not spill into it.
  EXPECT_NE(info.seriesDescription, "Unknown Ford series");
}

TEST(DecodeNewer, ShortTextsNeverReadOutsideTheText) {
  // Eleven characters reach the plant but leave the sequence number empty; the shorter texts below
  // throw instead of reading past the end.
  EXPECT_EQ(decodeNewer("1FTFW1ET5DF").sequenceNumber, "");
  for (const char* text : {"", "1FT", "1FTFW1ET5D"}) {
    EXPECT_THROW(decodeNewer(text), std::out_of_range) << text;
  }
}

}  // namespace
}  // namespace tarvik
