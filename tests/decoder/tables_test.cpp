/*
 * Checks every reference table the decoder builds, reached as public members of VinDecoder. The
 * table sizes are pinned after construction. One parameterized test reads back sampled rows and
 * absent codes for any table through a pointer to member, so each era's tables share one test
 * body. The last tests walk the 1999-based model year cycle, check the en dash bytes of the
 * limousine text, and check the vehicle type texts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "test_decoder.h"

namespace tarvik {
namespace {

struct Row {
  // A pointer to a VinDecoder data member, applied at read time to the shared decoder, so a
  // parameter can name any table without holding one.
  const ReferenceTable VinDecoder::*table;
  const char* code;
  const char* text;  // nullptr: the table lacks the code
};

// Prints only the code, since one code such as F appears in several tables.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.code;
}

TEST(Tables, HoldTheirCodeCountsAfterConstruction) {
  const VinDecoder& d = testDecoder();
  // Each pair binds the table by reference, so the sizes are read from the decoder's own tables.
  const std::pair<const ReferenceTable&, std::size_t> sizes[] = {
      {d.series1980, 15},
      {d.engine1980, 12},
      {d.plant1980, 14},
      {d.worldManufacturer1981_1996, 2},
      {d.vehicleType, 19},
      {d.gvwClass1981_1996, 12},
      {d.series1981_1986, 16},
      {d.engine1981_1986, 12},
      {d.modelYear1981_1986, 6},
      {d.plant1981_1986, 6},
      {d.series1987_1996, 16},
      {d.engine1987_1996, 10},
      {d.modelYear1987_1996, 12},
      {d.plant1987_1996, 7},
      {d.gvwClassNewer, 14},
      {d.seriesNewer, 448},
      {d.engineNewerCar, 18},
      {d.engineNewerOther, 23},
      {d.plantNewer, 25},
      {d.modelYearNewer, 30},
      {d.worldManufacturerNewer, 51},
  };
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    // Tables have no printable name, so a failure reports the position in the list above.
    EXPECT_EQ(sizes[i].first.size(), sizes[i].second) << "table #" << i;
  }
}

class TableRows : public testing::TestWithParam<Row> {};

TEST_P(TableRows, ReadBackAsWritten) {
  const Row& row = GetParam();
  // With .* the member pointer picks the table out of the one decoder.
  const ReferenceTable& table = testDecoder().*row.table;
  if (row.text == nullptr) {
    EXPECT_FALSE(table.contains(row.code));
  } else {
    // ASSERT keeps text() from being asked for a code the table lacks.
    ASSERT_TRUE(table.contains(row.code));
    EXPECT_EQ(table.text(row.code), row.text);
  }
}

using D = VinDecoder;

// Rows copied from the published code lists, plus codes that a table must not hold.
INSTANTIATE_TEST_SUITE_P(
    Era1980, TableRows,
    testing::Values(Row{&D::series1980, "F10", "F100 - 2 Wheel Drive"},
                    Row{&D::series1980, "U15", "U150 - 4 Wheel Bronco Wagon"},
                    Row{&D::series1980, "W26", nullptr},
                    Row{&D::engine1980, "W", "V8 351M CID 5.8 Liter 2BBL Carburetor"},
                    Row{&D::engine1980, "B", "6 cyl - 300 cid - 1BBL carb - 1973-80"},
                    Row{&D::engine1980, "1", nullptr}, Row{&D::plant1980, "I", "Highland Park, MI"},
                    Row{&D::plant1980, "V", "Kentucky Truck"}, Row{&D::plant1980, "O", nullptr}));

// The 1981-1986 model years run from B to G, six codes, and the 1987-1996 ones run from H to W
// without I, O, Q and U, twelve codes reaching 1998; both match the counts above. Codes such as E
// and W, or C and 6, share a vehicle type text.
INSTANTIATE_TEST_SUITE_P(
    Era1981To1996, TableRows,
    testing::Values(
        Row{&D::worldManufacturer1981_1996, "2F", "Ford Motor Company Canada"},
        Row{&D::worldManufacturer1981_1996, "3F", nullptr},
        Row{&D::vehicleType, "1", "Lincoln, Passenger Car \xE2\x80\x93 Limousine"},
        Row{&D::vehicleType, "3", "Mazda / Mercury / Nissan , Incomplete Vehicle"},
        Row{&D::vehicleType, "E", "Mercury, Passenger Car"},
        Row{&D::vehicleType, "W", "Mercury, Passenger Car"},
        Row{&D::vehicleType, "C", "Ford, Basic (Stripped) Chassis"},
        Row{&D::vehicleType, "6", "Ford, Basic (Stripped) Chassis"},
        Row{&D::vehicleType, "5", nullptr}, Row{&D::vehicleType, "7", nullptr},
        Row{&D::vehicleType, "9", nullptr},
        Row{&D::gvwClass1981_1996, "A", "Up To 3,001 pounds F100"},
        Row{&D::gvwClass1981_1996, "H", "8,501 to 9,000 pounds F250 HD F350"},
        Row{&D::gvwClass1981_1996, "I", nullptr},
        Row{&D::series1981_1986, "F10", "F100 - 2 Wheel Drive (1981-83 only)"},
        Row{&D::series1981_1986, "W36", "F350 - 4 Wheel Drive Crew Cab"},
        Row{&D::series1981_1986, "W26", nullptr},
        Row{&D::series1987_1996, "W26", "F250 - 4 Wheel Drive Crew Cab"},
        Row{&D::series1987_1996, "U15", "U150 - 4 Wheel Drive Bronco Wagon"},
        Row{&D::series1987_1996, "F10", nullptr},
        Row{&D::engine1981_1986, "F", "V8 302 CID 5.0 Liter 2BBL Carb 1981-84"},
        Row{&D::engine1981_1986, "L", "V8 460 CID 7.5 Liter 4BBL Carb 1983-86 F250 & F350 Only"},
        Row{&D::engine1981_1986, "R", nullptr},
        Row{&D::engine1987_1996, "F", "V8 7.3 Liter Turbo Diesel 1994-1998"},
        Row{&D::engine1987_1996, "H",
            "V8 5.8 Liter 4BBL Carb 1987 / EFI 1988-1993 / MFI 1994-1998"},
        Row{&D::engine1987_1996, "3", nullptr}, Row{&D::modelYear1981_1986, "B", "1981"},
        Row{&D::modelYear1981_1986, "G", "1986"}, Row{&D::modelYear1981_1986, "H", nullptr},
        Row{&D::modelYear1981_1986, "P", nullptr}, Row{&D::modelYear1987_1996, "H", "1987"},
        Row{&D::modelYear1987_1996, "P", "1993"}, Row{&D::modelYear1987_1996, "V", "1997"},
        Row{&D::modelYear1987_1996, "W", "1998"}, Row{&D::modelYear1987_1996, "G", nullptr},
        Row{&D::modelYear1987_1996, "U", nullptr}, Row{&D::plant1981_1986, "P", "Twin Cities, MN"},
        Row{&D::plant1981_1986, "Z", "St. Louis, MO"}, Row{&D::plant1981_1986, "L", nullptr},
        Row{&D::plant1987_1996, "P", "St. Paul, MN"}, Row{&D::plant1987_1996, "L", "Wayne, MI"},
        Row{&D::plant1987_1996, "Z", nullptr}));

// Exact matching shows in the world manufacturer rows: NM0 with a zero is held but NMO with a
// letter O is not, and the two-character 1F misses. Engine F is only in the car table, which is
// why a truck VIN with engine F reads as not decoded.
INSTANTIATE_TEST_SUITE_P(
    Newer, TableRows,
    testing::Values(
        Row{&D::gvwClassNewer, "A", "Less than 3,000"},
        Row{&D::gvwClassNewer, "G", "8,001 to 8,500 / 8,501 to 9,000 pounds"},
        Row{&D::gvwClassNewer, "8", "33,001 to 55,000 pounds"},
        Row{&D::gvwClassNewer, "1", nullptr}, Row{&D::gvwClassNewer, "2", nullptr},
        Row{&D::gvwClassNewer, "9", nullptr},
        Row{&D::engineNewerCar, "C",
            "3.0L, V6 Gasoline, Ford, 350 N.BHP w/Prem - FWD,400 N.BHP w/Prem - AWD"},
        Row{&D::engineNewerCar, "P", "2.7L, V6 Gasoline, Ford, 325 N.BHP"},
        Row{&D::engineNewerCar, "X", "1.6L, GTDI I-4 Gasoline, Ford, 123 N.BHP"},
        Row{&D::engineNewerCar, "F", "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem"},
        Row{&D::engineNewerCar, "A", nullptr}, Row{&D::engineNewerCar, "2", nullptr},
        Row{&D::engineNewerCar, "3", nullptr}, Row{&D::engineNewerCar, "1", nullptr},
        Row{&D::engineNewerOther, "H", "2.3L, Ti-VCT 4V Gasoline, Ford, TBD"},
        Row{&D::engineNewerOther, "P", "2.7L, GTDI V-6 Gasoline, Ford, 315 N.BHP w/Prem"},
        Row{&D::engineNewerOther, "R", "3.7L, Ti-VCT V-6 Gasoline, Ford, 304 N.BHP"},
        Row{&D::engineNewerOther, "T", "3.5L, GTDI V-6 FFV/Gasoline, Ford, 320/310 N.BHP"},
        Row{&D::engineNewerOther, "Y", "6.8L, 3V V-10 Gasoline, Ford, 362 N.BHP"},
        Row{&D::engineNewerOther, "X", "6.7L, V-8 Diesel, Ford, 330/725 N.BHP"},
        Row{&D::engineNewerOther, "A", nullptr}, Row{&D::engineNewerOther, "2", nullptr},
        Row{&D::engineNewerOther, "3", nullptr}, Row{&D::engineNewerOther, "F", nullptr},
        Row{&D::plantNewer, "K", "Kansas City; Claycomo, Missouri"},
        Row{&D::plantNewer, "N", "Chicago SHO Center, Chicago, Illinois"},
        Row{&D::plantNewer, "0", "Detroit Empowerment Zone: Detroit, MI"},
        Row{&D::plantNewer, "5", "Flat Rock Assembly Plant (AAI): Flat Rock, MI"},
        Row{&D::plantNewer, "2", nullptr}, Row{&D::plantNewer, "S", nullptr},
        Row{&D::plantNewer, "V", nullptr}, Row{&D::plantNewer, "9", nullptr},
        Row{&D::worldManufacturerNewer, "NM0", "Ford Motor Company, Europe"},
        Row{&D::worldManufacturerNewer, "NMO", nullptr},
        Row{&D::worldManufacturerNewer, "2LN", "Ford Motor Company of Canada"},
        Row{&D::worldManufacturerNewer, "2LM", "Ford Motor Company of Canada, Ltd."},
        Row{&D::worldManufacturerNewer, "1FA", "Ford Motor Company, USA"},
        Row{&D::worldManufacturerNewer, "5LT", "Ford Motor Company, USA"},
        Row{&D::worldManufacturerNewer, "1F6", "Detroit Chassis LLC and MSX International, USA"},
        Row{&D::worldManufacturerNewer, "3FE", "Ford Motor Company (Mexico)"},
        Row{&D::worldManufacturerNewer, "1FE", nullptr},
        Row{&D::worldManufacturerNewer, "1F", nullptr}));

// The 30-character cycle skips I, O, Q, U, Z and the digit 0; position k gives 1999 + k, so X is
// 1999, A (k = 11) is 2010 and W (k = 29) is 2028, filling the 30 codes counted above.
TEST(Tables, ModelYearsNewerFollowTheCycleFrom1999To2028) {
  const ReferenceTable& years = testDecoder().modelYearNewer;
  const std::string cycle = "XY123456789ABCDEFGHJKLMNPRSTVW";
  for (std::size_t k = 0; k < cycle.size(); ++k) {
    const std::string code(1, cycle[k]);
    ASSERT_TRUE(years.contains(code)) << code;
    EXPECT_EQ(years.text(code), std::to_string(1999 + k)) << code;
  }
  // Lower-case x misses too, since codes match exactly.
  for (const char* code : {"0", "I", "O", "Q", "U", "Z", "x"}) {
    EXPECT_FALSE(years.contains(code)) << code;
  }
}

TEST(Tables, VehicleTypeLimousineTextKeepsItsEnDashBytes) {
  const std::string& text = testDecoder().vehicleType.text("1");
  // "Lincoln, Passenger Car" and a space fill bytes 0 to 22, the en dash takes bytes 23 to 25, and
  // " Limousine" the last ten, 36 bytes in all.
  EXPECT_EQ(text.size(), 36u);
  EXPECT_EQ(text.substr(23, 3), "\xE2\x80\x93");
}

TEST(Tables, NoVehicleTypeIsTheBarePassengerCarText) {
  // The range 0 to Z also passes the punctuation between 9 and A; each code the table holds must
  // differ from the bare Passenger Car text.
  for (char c = '0'; c <= 'Z'; ++c) {
    const std::string code(1, c);
    if (testDecoder().vehicleType.contains(code)) {
      EXPECT_NE(testDecoder().vehicleType.text(code), "Passenger Car");
    }
  }
}

}  // namespace
}  // namespace tarvik
