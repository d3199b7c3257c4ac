/*
 * Holds the code-to-text rows for decoding VINs of the newest era: gross-weight class, engine
 * (split into a passenger-car table and a table for other vehicles), assembly plant, model year
 * and world-manufacturer prefix. Each function keeps its rows in a constexpr array with static
 * storage and returns a span over it, so the view stays valid for the whole run and no row is
 * built or copied at call time. VinDecoder's constructor wraps each span in a ReferenceTable once.
 * The fuzz checks then expect each decoded field to be its code's text from these rows, or a
 * default text when the code is absent.
 */
#include <array>

#include "table_rows.h"

namespace tarvik::rows {

std::span<const ReferenceRow> gvwClassNewer() {
  // std::to_array deduces the row count from the list, so adding or removing a row needs no size
  // kept by hand. static constexpr keeps the array alive after return, which the returned span
  // relies on; every function here is built the same way.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"A", "Less than 3,000"},
      {"B", "3,001 to 4,000 pounds"},
      {"C", "4,001 to 5,000 pounds"},
      {"D", "5,001 to 6,000 pounds"},
      {"E", "6,001 to 7,000 pounds"},
      {"F", "7,001 to 8,000 pounds"},
      {"G", "8,001 to 8,500 / 8,501 to 9,000 pounds"},
      {"H", "9,001 to 10,000 pounds"},
      {"3", "10,001 to 14,000 pounds"},
      {"4", "14,001 to 16,000 pounds"},
      {"5", "16,001 to 19,500 pounds"},
      {"6", "19,501 to 26,000 pounds"},
      {"7", "26,001 to 33,000 pounds"},
      {"8", "33,001 to 55,000 pounds"},
  });
  return kRows;
}

// Engine texts keyed by the eighth VIN character. The fuzz checks use this table only when the
// vehicle-type description contains "Passenger Car", and use engineNewerOther otherwise. The two
// tables share codes such as 7, 8 and C with different texts, so looking a code up in the wrong
// table gives a plausible but wrong engine.
std::span<const ReferenceRow> engineNewerCar() {
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"0", "5.0L, Ti-VCT V-8 Gasoline, Ford, 480 N.BHP Prem"},
      {"7", "2.5L, Ti-VCT I-4 Gasoline, Ford, 175 N.BHP"},
      {"8", "3.5L, Ti-VCT V-6 Gasoline, Ford, 288 N.BHP"},
      {"9", "2.0L, GTDI/GTDI High I-4 Gasoline, Ford, 240/245 N.BHP (perm fuel)"},
      {"C", "3.0L, V6 Gasoline, Ford, 350 N.BHP w/Prem - FWD,400 N.BHP w/Prem - AWD"},
      {"D", "1.5L, I-4 Gasoline, Ford, 181 N.BHP"},
      {"E", "1.0L, Fox GTDI I-3 Gasoline, Ford, 197 N.BHP"},
      {"F", "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem"},
      {"H", "2.3L, 4V I-4 Gasoline, Ford, 310 N.BHP Prem"},
      {"J", "1.6L, Ti-VCT I-4 Flex, Ford, 120 N.BHP"},
      {"K", "3.7L, Ti-VCT V-6 Gasoline, Ford, 305 N.BHP"},
      {"N", "2.0L, GTDI Low I-4 Gasoline, Ford, TBD"},
      {"P", "2.7L, V6 Gasoline, Ford, 325 N.BHP"},
      {"T", "3.5L, GTDI V-6 Gasoline, Ford, 365 N.BHP"},
      {"U", "2.0L, 4V ATK HEV I-4 Hybrid/Electric, Ford, 188 N.BHP"},
      {"W", "3.5L, GTDI V6 Gasoline, Ford, 647 N.BHP"},
      {"X", "1.6L, GTDI I-4 Gasoline, Ford, 123 N.BHP"},
      {"Z", "5.2L, Ti-VCT V-8 Gasoline, Ford, 526 N.BHP"},
  });
  return kRows;
}

// Engine texts for any vehicle whose type description does not name a passenger car. The fuzz
// checks expect a code missing here to decode to the engine-not-decoded default rather than the
// plain unknown text.
std::span<const ReferenceRow> engineNewerOther() {
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"1", "3.0L-4V, V-6 Diesel, Ford, TBD"},
      {"4", "3.5L, GTDI V-6 Gasoline, Ford, 375 N.BHP"},
      {"5", "5.0L,-4V V-8 Gasoline, Ford, 395 N.BHP"},
      {"6", "6.2L, V-8 Gasoline, Ford, 331 / 383 N.BHP"},
      {"7", "2.5L, Ti-VCT I-4 Gasoline/Flex Fuel, Ford, 171 N.BHP"},
      {"8", "3.5L, V-6 Gasoline / Ti-VCT, Ford, 287 / 290 N.BHP"},
      {"9", "2.0L, GTDI I-4 Gasoline, Ford / Lincoln, 237/240/245 N.BHP"},
      {"B", "3.3L, Ti-VCT V-6 Gasoline, Ford, 290 N.BHP"},
      {"C", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP"},
      {"D", "1.5L, GTDI Sigma I-4 Gasoline, Ford, 170 N.BHP w/ Prem"},
      {"E", "1.0L/6.7L, I-3 Gasoline/V-8 Diesel, Ford, TBD/300/700"},
      {"G", "3.5L, EcoBoost/GTDI V6 Gasoline, Ford, 310/450 N.BHP"},
      {"H", "2.3L, Ti-VCT 4V Gasoline, Ford, TBD"},
      {"K", "3.7L, V-6 Gasoline, Ford, 303 N.BHP"},
      {"L", "2.0L, I-4 Gasoline, Ford, TBD"},
      {"M", "3.7L, 6V V-6 Gasoline, Ford, 275 N.BHP"},
      {"P", "2.7L, GTDI V-6 Gasoline, Ford, 315 N.BHP w/Prem"},
      {"R", "3.7L, Ti-VCT V-6 Gasoline, Ford, 304 N.BHP"},
      {"S", "6.8L, V-10 Gasoline, Ford, 305 N.BHP"},
      {"T", "3.5L, GTDI V-6 FFV/Gasoline, Ford, 320/310 N.BHP"},
      {"V", "3.2L, I5 Diesel, Ford, 185 N.BHP"},
      {"X", "6.7L, V-8 Diesel, Ford, 330/725 N.BHP"},
      {"Y", "6.8L, 3V V-10 Gasoline, Ford, 362 N.BHP"},
  });
  return kRows;
}

// Assembly-plant texts keyed by the eleventh VIN character. Letters and digits are both used as
// keys, and the rows list the letters first, so the rows are not in key order.
std::span<const ReferenceRow> plantNewer() {
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"A", "Atlanta: Hapeville, Georgia"},
      {"B", "Oakville: Oakville, Ontario"},
      {"C", "Ontario Truck: Oakville, Ontario"},
      {"D", "Ohio Assembly: Avon Lake, Ohio"},
      {"E", "Kentucky Truck: Louisville, Kentucky"},
      {"F", "Dearborn: Dearborn, Michigan"},
      {"G", "Chicago: Chicago, Illinois"},
      {"H", "Lorain: Lorain, Ohio"},
      {"J", "IMMSA: Monterrey, Mexico"},
      {"K", "Kansas City; Claycomo, Missouri"},
      {"L", "Michigan Assembly: Wayne, Michigan"},
      {"M", "Cuautitlan: Cuautitlan, Mexico"},
      {"N", "Chicago SHO Center, Chicago, Illinois"},
      {"P", "Twin Cities: St. Paul, Minnesota"},
      {"R", "Hermosillo: Hermosillo, Mexico"},
      {"T", "Edison: Edison, New Jersey"},
      {"U", "Louisville Assembly Plant: Louisville, Kentucky"},
      {"W", "Rouge Electric: Dearborn, MI"},
      {"X", "St. Thomas: Talbotville, Ontario"},
      {"Y", "Wixom; Wixom, Michigan"},
      {"Z", "St. Louis: Hazelwood, Missouri"},
      {"0", "Detroit Empowerment Zone: Detroit, MI"},
      {"1", "Valencia Assembly Plant; Valencia, Spain"},
      {"4", "Saarlouis Assembly Plant; Saarlouis, Germany"},
      {"5", "Flat Rock Assembly Plant (AAI): Flat Rock, MI"},
  });
  return kRows;
}

// The model-year cycle of the VIN: every letter and digit but I, O, Q, U, Z and 0, from 1999.
std::span<const ReferenceRow> modelYearNewer() {
  // Thirty codes with one row each, and each code is one year after the one before it. Because a
  // code has a single row, a VIN whose tenth character comes round again in a later thirty-year
  // cycle gets this same text; the table alone cannot tell the cycles apart.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"X", "1999"}, {"Y", "2000"}, {"1", "2001"}, {"2", "2002"}, {"3", "2003"}, {"4", "2004"},
      {"5", "2005"}, {"6", "2006"}, {"7", "2007"}, {"8", "2008"}, {"9", "2009"}, {"A", "2010"},
      {"B", "2011"}, {"C", "2012"}, {"D", "2013"}, {"E", "2014"}, {"F", "2015"}, {"G", "2016"},
      {"H", "2017"}, {"J", "2018"}, {"K", "2019"}, {"L", "2020"}, {"M", "2021"}, {"N", "2022"},
      {"P", "2023"}, {"R", "2024"}, {"S", "2025"}, {"T", "2026"}, {"V", "2027"}, {"W", "2028"},
  });
  return kRows;
}

// Keyed by the first three VIN characters, unlike the two-character prefix table of the older
// eras. Several prefixes share one text, and the rows are mostly grouped by that text rather than
// sorted by code; for example, 3LN sits among the 3F rows.
std::span<const ReferenceRow> worldManufacturerNewer() {
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"1FA", "Ford Motor Company, USA"},
      {"1FB", "Ford Motor Company, USA"},
      {"1FC", "Ford Motor Company, USA"},
      {"1FD", "Ford Motor Company, USA"},
      {"1FF", "Ford Motor Company, USA"},
      {"1FM", "Ford Motor Company, USA"},
      {"1FT", "Ford Motor Company, USA"},
      {"1L1", "Ford Motor Company, USA"},
      {"1LJ", "Ford Motor Company, USA"},
      {"1LN", "Ford Motor Company, USA"},
      {"1ME", "Ford Motor Company, USA"},
      {"1MH", "Ford Motor Company, USA"},
      {"4F2", "Ford Motor Company, USA"},
      {"4F3", "Ford Motor Company, USA"},
      {"4F4", "Ford Motor Company, USA"},
      {"4M2", "Ford Motor Company, USA"},
      {"4M3", "Ford Motor Company, USA"},
      {"4M4", "Ford Motor Company, USA"},
      {"4N2", "Ford Motor Company, USA"},
      {"4N3", "Ford Motor Company, USA"},
      {"4N4", "Ford Motor Company, USA"},
      {"5LD", "Ford Motor Company, USA"},
      {"5LM", "Ford Motor Company, USA"},
      {"5LT", "Ford Motor Company, USA"},
      {"1F6", "Detroit Chassis LLC and MSX International, USA"},
      {"1ZW", "Auto Alliance International, Inc."},
      {"2FA", "Ford Motor Company of Canada, Ltd."},
      {"2FB", "Ford Motor Company of Canada, Ltd."},
      {"2FC", "Ford Motor Company of Canada, Ltd."},
      {"2FD", "Ford Motor Company of Canada, Ltd."},
      {"2FF", "Ford Motor Company of Canada, Ltd."},
      {"2FM", "Ford Motor Company of Canada, Ltd."},
      {"2FT", "Ford Motor Company of Canada, Ltd."},
      {"2ME", "Ford Motor Company of Canada, Ltd."},
      {"2MH", "Ford Motor Company of Canada, Ltd."},
      {"2LM", "Ford Motor Company of Canada, Ltd."},
      {"2L1", "Ford Motor Company of Canada, Ltd."},
      {"2LN", "Ford Motor Company of Canada"},
      {"3FA", "Ford Motor Company (Mexico)"},
      {"3LN", "Ford Motor Company (Mexico)"},
      {"3FB", "Ford Motor Company (Mexico)"},
      {"3FC", "Ford Motor Company (Mexico)"},
      {"3FD", "Ford Motor Company (Mexico)"},
      {"3FE", "Ford Motor Company (Mexico)"},
      {"3FM", "Ford Motor Company (Mexico)"},
      {"3FT", "Ford Motor Company (Mexico)"},
      {"3ME", "Ford Motor Company (Mexico)"},
      {"1F8", "American Transportation Corp, USA"},
      {"LVS", "Ford Motor Company, China"},
      {"MAJ", "Ford Motor Company, India"},
      {"NM0", "Ford Motor Company, Europe"},
  });
  return kRows;
}

}  // namespace tarvik::rows
