/*
 * Row lists for the 11-character VINs of 1980, each a static constexpr array returned as a span
 * over it, so the rows exist once for the whole program and returning them copies nothing.
 */
#include <array>

#include "table_rows.h"

namespace tarvik::rows {

std::span<const ReferenceRow> series1980() {
  // Three-character codes, matching cut(vin, 1, 3) in decodeVin1980; matching is exact and
  // case-sensitive, and the prompt loop upper-cases each word before decoding.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"F10", "F100 - 2 Wheel Drive"},
      {"X10", "F100 - 2 Wheel Drive Super Cab"},
      {"F11", "F100 - 4 Wheel Drive"},
      {"F15", "F150 - 2 Wheel Drive"},
      {"X15", "F150 - 2 Wheel Drive Super Cab"},
      {"F14", "F150 - 4 Wheel Drive"},
      {"X14", "F150 - 4 Wheel Drive Super Cab"},
      {"F25", "F250 - 2 Wheel Drive"},
      {"X25", "F250 - 2 Wheel Drive Super Cab"},
      {"F26", "F250 - 4 Wheel Drive"},
      {"X26", "F250 - 4 Wheel Drive Super Cab"},
      {"F35", "F350 - 2 Wheel Drive"},
      {"F36", "F350 - 4 Wheel Drive"},
      {"X35", "F350 - 2 Wheel Drive Super Cab"},
      {"U15", "U150 - 4 Wheel Bronco Wagon"},
  });
  return kRows;
}

std::span<const ReferenceRow> engine1980() {
  // One-character codes for the fourth VIN character; X14FK123456 has F, the 302 V8.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"E", "6 Cyl 300 CID 4.9 Liter 1BBL Carburetor"},
      {"F", "V8 302 CID 5.0 Liter 2BBL Carburetor"},
      {"W", "V8 351M CID 5.8 Liter 2BBL Carburetor"},
      {"Z", "V8 400 CID 6.6 Liter 2BBL Carburetor"},
      {"A", "6 cyl - 240cid - 1BBL carb - 1973-74"},
      {"B", "6 cyl - 300 cid - 1BBL carb - 1973-80"},
      {"G", "V8 - 302cid - 2BBL carb - 1973-80"},
      {"H", "V8 - 351cid - 2BBL carb - 1973-80"},
      {"Y", "V8 - 360cid - 2BBL carb - 1973-76"},
      {"M", "V8 - 390cid - 4BBL carb - 1974-78"},
      {"S", "V8 - 400cid - 2BBL carb - 1977-80"},
      {"J", "V8 - 460cid - 4BBL carb - 1973-80"},
  });
  return kRows;
}

std::span<const ReferenceRow> plant1980() {
  // Codes for the fifth character; a code missing here, such as A, reads Unknown.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"B", "Oakville, Ontario, Canada"},
      {"C", "Ontario, Canada"},
      {"E", "Mahwah, NJ"},
      {"H", "Lorain, OH"},
      {"I", "Highland Park, MI"},
      {"J", "Monterrey, Mexico"},
      {"K", "Kansas City, MO"},
      {"L", "Michigan Truck"},
      {"N", "Norfolk, VA"},
      {"P", "Twin Cities, MN"},
      {"R", "San Jose, CA"},
      {"S", "Allen Park, MI"},
      {"U", "Louisville, KY"},
      {"V", "Kentucky Truck"},
  });
  return kRows;
}

}  // namespace tarvik::rows
