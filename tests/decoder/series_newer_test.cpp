/*
 * Checks the seriesNewer table of the shared decoder against its source rows from
 * rows::seriesNewer(). It covers the count and order of codes, the exact bytes of quoted texts,
 * and the shape of every text. It also covers which codes share one text, codes the table must
 * lack, and that codes also held by older era tables keep separate texts there.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "table_rows.h"
#include "test_decoder.h"

namespace tarvik {
namespace {

const ReferenceTable& series() {
  return testDecoder().seriesNewer;
}

// Counts UTF-8 characters, not bytes: the en dash is three bytes but one character.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  // A byte counts unless it is a UTF-8 continuation byte, 10xxxxxx: for the en dash E2 80 93, E2
  // masks to C0 and counts, while 80 and 93 mask to 80, so three bytes count as one.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool isAscii(std::string_view text) {
  for (const char c : text) {
    // Cast before comparing, since char may be signed and would make every high byte negative.
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}

TEST(SeriesNewer, HoldsAll448CodesFromP8CToB75) {
  EXPECT_EQ(series().size(), 448u);
  // The row list must match the table count too, so no row is lost to a repeated code, and its
  // order runs from P8C first to B75 last.
  const auto rows = rows::seriesNewer();
  ASSERT_EQ(rows.size(), 448u);
  EXPECT_EQ(rows.front().code, "P8C");
  EXPECT_EQ(rows.back().code, "B75");
}

// Each text is compared byte for byte, so the en dashes are written as their UTF-8 escapes.
TEST(SeriesNewer, QuotedTextsReadBackByteForByte) {
  const std::pair<const char*, const char*> quoted[] = {
      {"P8C", "Mustang GT, Coupe, 2-Dr. Sedan"},
      {"P8F", "Mustang GT, Convertible, 2-Dr. Sedan"},
      {"P8T", "Mustang I4, Coupe, 2-Dr. Sedan"},
      {"P8U", "Mustang I4, Convertible, 2-Dr. Sedan"},
      {"P8R", "Mustang Mach 1, Coupe, 2-Dr. Sedan"},
      {"P8S", "Mustang Shelby GT500, Coupe, 2-Dr. Sedan"},
      {"P9C", "Original GT, RWD, 2-Dr. Sedan"},
      {"K1R", "Mustang Mach-E Select, RWD, 4-Dr. LHD"},
      {"K1S", "Mustang Mach-E Select, RWD, 4-Dr. LHD"},
      {"P11", "ZX2 SE, 2-Dr. Coupe"},
      {"P20", "Th!nk Neighbor, 2-Passenger"},
      {"P22", "Th!nk Neighbor, 4-Passenger"},
      {"P70",
       "Crown Victoria Commercial, \xE2\x80\x93"
       " LWB 4-Dr. Sedan"},
      {"P72", "Crown Victoria S (Fleet-LPO:Commer. App.), 4-Dr. Sedan"},
      {"P0G", "Fusion S 4-Door Sedan"},
      {"P8K", "Mustang Bullitt Coupe 2-Door Sedan"},
      {"M01", "Milan, V6, 4-Dr. Sedan AWD"},
      {"M26", "MKZ, FWD, 4-Dr. Sedan"},
      {"M88", "Town Car Executive Limousine / Hearse"},
      {"M84",
       "Town Car Executive, \xE2\x80\x93"
       " L 4-Dr. Sedan Long Wheelbase"},
      {"M85",
       "Town Car Cartier, \xE2\x80\x93"
       " L 4-Dr. Sedan Long Wheelbase"},
      {"L5A", "MKZ Standard FWD 4-Door Sedan"},
      {"X1R", "F-150 Raptor, Super Cab, Styleside, 4WD ('11-'14, '17-'20)"},
      {"E5A", "Bronco, 4X4, 2-Dr., 4x4 MPV"},
      {"K1F", "Expedition MAX XL, 4X2, 4-Door MPV"},
      {"F7T", "F-Super Duty Diesel, F-750, DRW 4X2, Reg Cab Tractor IV"},
      {"W1C", "F-Series, F-150, 4X2, SuperCrew Truck"},
      {"W1T", "F-Series, F-150, SuperCrew SSV Truck"},
      {"W2A", "F-Series, F-250, 4X2, Crew Cab - SRW Truck / IV"},
      {"W3E", "F-Series, F-350, 4X2, Crew Cab - SRW IV"},
      {"W6A", "F-Super Duty Gas, F-650, DRW 4X2, Crew Cab Straight Frame IV"},
      {"X1C", "F-Series, F-150, 4X2, SuperCab Truck"},
      {"R1A", "Ranger, 4X2, SuperCab (PickUp Box Delete), Truck"},
      {"F1C", "F-Series, F-150, 4X2, Regular Cab, Truck"},
      {"F2A", "F-Series, F-250, 4X2, Regular Cab - SRW, Truck / IV"},
      {"S6E", "Transit Connect XL, Short Wheelbase, Van"},
      {"S7U", "Transit Connect XL, Long Wheelbase, Van U.S. Postal Van"},
      {"S7T", "Transit Connect XLT, Long Wheelbase, Van Canada Only"},
      {"W7P", "Transit 350 AWD, Cutaway IV, 9500#, 138/156/178"},
      {"R5Z", "Transit 250 RWD, Chassis Cab IV, 9070#, 138/156"},
      {"E1Z", "Transit 150 RWD, Crew Van, TRUCK/IV, 8670#, Low, 130/148"},
      {"F4V", "Transit 350 HD DRW, RWD, Crew Van, EL DRW, TRUCK/IV, 9950#, High, 148"},
      {"W2X", "Transit 350 AWD Van Truck/IV 9500# High 148"},
      {"K1Y", "Transit 150 RWD Wagon MPV/IV 8550# Low 130"},
      {"X2Y", "Transit 350 RWD Wagon BUS/IV 9250# Low 148"},
      {"R5P", "Transit 250 RWD Cutaway IV 9070# N/A 138/156/178"},
      {"J2M", "Navigator Standard, 4X2, 4-Door MPV"},
      {"J2S", "Navigator Presidential*, 4X4, 4-Door MPV"},
      {"J3S", "Navigator L Presidential*, 4X4, 4-Door MPV"},
      {"J1C", "Corsair Standard, 4X2, 4-Door CUV"},
      {"K1K", "Expedition MAX Limited, 4X2, 4-Door MPV"},
      {"K3G", "Edge SE, FWD, 4-Door MPV"},
      {"K7B", "Explorer Base, RWD, 4-Door MPV"},
      {"R9A", "Bronco Sport Base, 4X4 MPV"},
      {"U0F", "Escape S, 4X2, 4-Door MPV"},
      {"U1F", "Expedition XL, 4X2, 4-Door MPV"},
      {"S2F", "EcoSport S, - FWD, 5 DR Hatch, MPV"},
      {"S2G", "EcoSport SE, -FWD, 5 DR Hatch, MPV"},
      {"E11", "Econoline, E150, 4X2, Wagon MPV"},
      {"E31", "Econoline, E350 SD, 4X2, Wagon MPV, IV or Bus"},
      {"E3F", "Econoline, E-350, SRW/DRW, Cutaway, IV"},
      {"F5D", "Motorhome, Chassis, 4x2, Stripped Chassis, IV"},
      {"F5K", "Commercial, Chassis, 4x2, Stripped Chassis, IV"},
      {"E35", "Econoline, E-350 SD, 4X2, Base Cutaway (158\" & 176\" W.B.), IV"},
      {"E45", "Econoline, E-450 SD, 4X2, Base Cutaway (158\" & 176\" W.B.), IV"},
      {"F32", "F-Series Super Duty, F350 DRW, 4X2, Pickup-Regular Cab, Truck or IV"},
      {"X32", "F-Series Super Duty, F350 DRW, 4X2 Pickup-Supercab, Truck or IV"},
      {"F36", "F-Series Super Duty, F350 DRW, 4X2, Chassis Cab-Regular Cab, IV"},
      {"W36", "F-Series Super Duty, F350 DRW, 4X2, Chassis Cab-Crew Cab, IV"},
      {"F53",
       "F-Series Super Duty, Super Duty, Class A Motorhome Chassis \xE2\x80\x93"
       " Gas Only, IV"},
      {"W67", "F-Series Super Duty, F650 DRW, 4X2, SuperCrewzer-Crew Cab"},
      {"F80", "F-Series Super Duty, F800, DRW, 4X2, Chassis Cab-Regular Cab, IV"},
      {"B75",
       "Bus Chassis B-750 Bus Bus Chassis \xE2\x80\x93"
       " Blue Bird Bus, IV"},
  };
  // Guards the list itself, so a dropped pair shows as a count change rather than a silently
  // shorter check.
  EXPECT_EQ(std::size(quoted), 73u);
  for (const auto& [code, text] : quoted) {
    // ASSERT stops this test before text() is asked for a code the table lacks.
    ASSERT_TRUE(series().contains(code)) << code;
    EXPECT_EQ(series().text(code), text) << code;
  }
}

TEST(SeriesNewer, EveryTextIsOneTidyLine) {
  // Only these five texts hold the three-byte en dash; every other text must be pure ASCII.
  const std::set<std::string_view> enDashCodes = {"P70", "M84", "M85", "F53", "B75"};
  for (const ReferenceRow& row : rows::seriesNewer()) {
    const std::string_view text = row.text;
    // Bounds are in characters, not bytes, so an en dash counts once.
    EXPECT_GE(characters(text), 19u) << row.code;
    EXPECT_LE(characters(text), 73u) << row.code;
    EXPECT_NE(text.front(), ' ') << row.code;
    EXPECT_NE(text.back(), ' ') << row.code;
    EXPECT_EQ(text.find_first_of("\t\n\r"), std::string_view::npos) << row.code;
    EXPECT_EQ(isAscii(text), !enDashCodes.contains(row.code)) << row.code;
  }
  // F53 reaches the 73-character bound and is 75 bytes long, two more than its characters because
  // of the en dash.
  EXPECT_EQ(series().text("F53").size(), 75u);
}

TEST(SeriesNewer, SharedTextsStayWithinTheirGroups) {
  // The 13 groups list 30 codes; each code's text must equal that of the first code of its group.
  const std::vector<std::vector<const char*>> groups = {
      {"K1R", "K1S"},        {"K3R", "K3S"},
      {"L5M", "L5L"},        {"F6A", "F6C"},
      {"S6E", "E6E"},        {"S7E", "E7E", "E7S"},
      {"S7S", "S7V", "E7V"}, {"S6F", "E6F"},
      {"S7F", "E7F"},        {"S7T", "E7T", "S7W", "E7W"},
      {"S9E", "E9E"},        {"S8F", "E8F"},
      {"S9F", "E9F"},
  };
  for (const auto& group : groups) {
    for (const char* code : group) {
      EXPECT_EQ(series().text(code), series().text(group.front())) << code;
    }
  }
  std::set<std::string_view> distinct;
  for (const ReferenceRow& row : rows::seriesNewer()) distinct.insert(row.text);
  // 448 rows less the 17 extra codes in the groups gives 431, so no texts are shared outside these
  // groups and no two groups share one.
  EXPECT_EQ(distinct.size(), 431u);
}

TEST(SeriesNewer, LacksCodesOutsideTheList) {
  // Misses include lower case, a two-character and a four-character code, and the empty string,
  // since matching is exact.
  for (const char* code : {"P8A", "AAA", "P8I", "POC", "Q11", "p8c", "P8", "P8CC", ""}) {
    EXPECT_FALSE(series().contains(code)) << code;
  }
}

// F36 and W36 appear in several era tables, each with its own text, so the tables do not share
// entries.
TEST(SeriesNewer, SharedOlderCodesKeepEachTablesOwnText) {
  const VinDecoder& d = testDecoder();
  EXPECT_EQ(d.seriesNewer.text("F36"),
            "F-Series Super Duty, F350 DRW, 4X2, Chassis Cab-Regular Cab, IV");
  EXPECT_EQ(d.seriesNewer.text("W36"),
            "F-Series Super Duty, F350 DRW, 4X2, Chassis Cab-Crew Cab, IV");
  EXPECT_EQ(d.series1981_1986.text("F36"), "F350 - 4 Wheel Drive Standard Cab");
  EXPECT_EQ(d.series1981_1986.text("W36"), "F350 - 4 Wheel Drive Crew Cab");
  EXPECT_EQ(d.series1980.text("F36"), "F350 - 4 Wheel Drive");
}

}  // namespace
}  // namespace tarvik
