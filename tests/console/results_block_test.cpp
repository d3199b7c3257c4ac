/*
 * Fixes the exact text printResults writes for a VinInfo, in three forms chosen by timePeriod: one
 * error line for exactly "Invalid", a shorter block for exactly "1980", and the full block for any
 * other value. Each member of the record holds its own name, so a field printed under the wrong
 * label shows in the comparison. The expected texts are built from a shared header and closing
 * rule, so each layout test spells out only its middle lines.
 */
#include "results_block.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tarvik {
namespace {

// Captures the printed text in a string stream so that whole outputs can be compared.
std::string print(const VinInfo& info) {
  std::ostringstream out;
  printResults(info, out);
  return out.str();
}

// Every member holds its own name, so a member printed in the wrong place shows.
VinInfo namedMembers(const std::string& timePeriod) {
  // Designated initializers must follow VinInfo's declaration order, so this list also mirrors the
  // order of the struct's members.
  return {
      .timePeriod = timePeriod,
      .vin = "vin",
      .worldManufacturer = "worldManufacturer",
      .vehicleTypeCode = "vehicleTypeCode",
      .gvwClassCode = "gvwClassCode",
      .seriesCode = "seriesCode",
      .engineCode = "engineCode",
      .checkDigit = "checkDigit",
      .modelYearCode = "modelYearCode",
      .plantCode = "plantCode",
      .sequenceNumber = "sequenceNumber",
      .seriesDescription = "seriesDescription",
      .engineDescription = "engineDescription",
      .plantDescription = "plantDescription",
      .modelYear = "modelYear",
      .gvwClassDescription = "gvwClassDescription",
      .vehicleTypeDescription = "vehicleTypeDescription",
  };
}

// Opening shared by both block forms: a blank line, the banner, the VIN and the period, then the
// section heading after an empty line.
std::string header(const std::string& timePeriod) {
  return "\n========== VIN DECODER RESULTS ==========\n\n"
         "VIN: vin\n"
         "Time Period: " +
         timePeriod +
         "\n"
         "\n--- DECODED INFORMATION ---\n\n";
}

// Ends both block forms and is followed by one empty line.
const std::string kClosingRule = "=========================================\n\n";

std::string fullLayout(const std::string& timePeriod) {
  return header(timePeriod) +
         "World Manufacturer: worldManufacturer\n"
         "Vehicle Type: vehicleTypeCode - vehicleTypeDescription\n"
         "GVW Class: gvwClassCode - gvwClassDescription\n"
         "Series Code: seriesCode - seriesDescription\n"
         "Engine: engineCode - engineDescription\n"
         "Check Digit: checkDigit\n"
         "Model Year: modelYearCode - modelYear\n"
         "Assembly Plant: plantCode - plantDescription\n"
         "Sequence Number: sequenceNumber\n" +
         kClosingRule;
}

// A record whose members are all filled still collapses to the single line once timePeriod is
// "Invalid".
TEST(PrintResults, InvalidRecordIsOneLineWhateverItHolds) {
  EXPECT_EQ(print(namedMembers("Invalid")), "Invalid VIN format. Please enter a valid VIN.\n");
}

// After the header, the 1980 form keeps only the series, engine, plant and sequence lines, in that
// order, each code beside its description.
TEST(PrintResults, Layout1980ShowsSixValues) {
  EXPECT_EQ(print(namedMembers("1980")), header("1980") +
                                             "Series Code: seriesCode - seriesDescription\n"
                                             "Engine: engineCode - engineDescription\n"
                                             "Assembly Plant: plantCode - plantDescription\n"
                                             "Sequence Number: sequenceNumber\n" +
                                             kClosingRule);
}

class FullLayout : public testing::TestWithParam<std::string> {};

// Every period other than the two exact matches gets the nine-line layout, including case and
// space variants, a prefix and the empty string.
TEST_P(FullLayout, ShowsAllSeventeenMembers) {
  EXPECT_EQ(print(namedMembers(GetParam())), fullLayout(GetParam()));
}

// Only an exact "Invalid" or "1980" picks another form.
INSTANTIATE_TEST_SUITE_P(Periods, FullLayout,
                         testing::Values("1999+", "1981-1986",
                                         "1987-1996 (including 1997-98 F250 HD and F350)",
                                         "invalid", "INVALID", "Invalid ", "1980 ", " 1980", "198",
                                         ""));

// A cleared member still prints its label and separator, so the line ends right after " - " or ":
// " instead of being left out.
TEST(PrintResults, EmptyMemberEndsItsLineAfterTheSeparator) {
  VinInfo info = namedMembers("1999+");
  info.engineDescription.clear();
  info.worldManufacturer.clear();
  const std::string out = print(info);
  EXPECT_NE(out.find("\nEngine: engineCode - \nCheck Digit:"), std::string::npos) << out;
  EXPECT_NE(out.find("\nWorld Manufacturer: \nVehicle Type:"), std::string::npos) << out;
}

// Bytes above 0x7F in a description are written byte for byte, with no escaping or re-encoding.
TEST(PrintResults, WritesMultiByteTextsUnchanged) {
  VinInfo info = namedMembers("1999+");
  info.vehicleTypeDescription = "Lincoln, Passenger Car \xE2\x80\x93 Limousine";
  EXPECT_NE(print(info).find("Vehicle Type: vehicleTypeCode - Lincoln, Passenger Car "
                             "\xE2\x80\x93 Limousine\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvik
