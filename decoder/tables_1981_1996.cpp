/*
 * Row lists for the 17-character VINs of 1981 to 1998, split into two eras with separate series,
 * engine, model year and plant tables, while the manufacturer, vehicle type and GVW class tables
 * serve both. claims tests an era by its series and model year tables, so the year tables settle
 * between eras whenever a series appears in both.
 */
#include <array>

#include "table_rows.h"

namespace tarvik::rows {

std::span<const ReferenceRow> worldManufacturer1981_1996() {
  // Two-character codes matched against the first two VIN characters by decodeClassic; any other
  // pair reads Unknown.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"1F", "Ford Motor Company USA"},
      {"2F", "Ford Motor Company Canada"},
  });
  return kRows;
}

std::span<const ReferenceRow> vehicleType() {
  // Rows whose text contains Passenger Car (A, N, E, W and 1) send decodeVinNewer to the car
  // engine table; digits 5, 7 and 9 have no row and read Unknown.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"A", "Ford, Passenger Car"},
      {"B", "Ford, Bus"},
      {"C", "Ford, Basic (Stripped) Chassis"},
      {"D", "Ford / Lincoln, Incomplete Vehicle"},
      {"F", "Ford, Motor Vehicle Equipment w/o Engine/Powertrain (Glider)"},
      {"M", "Ford / Lincoln, Multipurpose Passenger Vehicle"},
      {"T", "Ford / Lincoln, Truck (Completed Vehicle)"},
      {"J", "Lincoln, Incomplete Vehicle"},
      {"N", "Lincoln, Passenger Car"},
      {"E", "Mercury, Passenger Car"},
      {"H", "Mercury, Incomplete Vehicle"},
      {"W", "Mercury, Passenger Car"},
      {"0", "Ford, Truck (Completed Vehicle) (Europe)"},
      {"1", "Lincoln, Passenger Car – Limousine"},
      {"2", "Mazda / Mercury / Nissan, Multipurpose Passenger Vehicle"},
      {"3", "Mazda / Mercury / Nissan , Incomplete Vehicle"},
      {"4", "Mazda / Mercury / Nissan, Truck (Completed Vehicle)"},
      {"6", "Ford, Basic (Stripped) Chassis"},
      {"8", "Ford, Incomplete Vehicle (Bus Chassis)"},
  });
  return kRows;
}

std::span<const ReferenceRow> gvwClass1981_1996() {
  // Codes for the fourth character, A to M without I, in rising weight ranges.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"A", "Up To 3,001 pounds F100"},
      {"B", "3,001 to 4,000 pounds F100"},
      {"C", "4,001 to 5,000 pounds F100 F150"},
      {"D", "5,001 to 6,000 pounds F100 F150 U150"},
      {"E", "6,001 to 7,000 pounds F150 F250"},
      {"F", "7,001 to 8,000 pounds F250"},
      {"G", "8,001 to 8,500 pounds F250"},
      {"H", "8,501 to 9,000 pounds F250 HD F350"},
      {"J", "9,001 to 10,000 pounds F350"},
      {"K", "10,001 to 14,000 pounds F350"},
      {"L", "14,001 to 16,000 pounds F350"},
      {"M", "16,001 to 19,500 pounds F350"},
  });
  return kRows;
}

std::span<const ReferenceRow> series1981_1986() {
  // Three-character codes; F10 is only in this era and W26 only in 1987-1996, while a series found
  // in both eras is settled by the year code.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"F10", "F100 - 2 Wheel Drive (1981-83 only)"},
      {"F15", "F150 - 2 Wheel Drive Standard Cab"},
      {"X15", "F150 - 2 Wheel Drive Super Cab"},
      {"F14", "F150 - 4 Wheel Drive Standard Cab"},
      {"X14", "F150 - 4 Wheel Drive Super Cab"},
      {"F25", "F250 - 2 Wheel Drive Standard Cab"},
      {"X25", "F250 - 2 Wheel Drive Super Cab"},
      {"W25", "F250 - 2 Wheel Drive Crew Cab"},
      {"F26", "F250 - 4 Wheel Drive Standard Cab"},
      {"X26", "F250 - 4 Wheel Drive Super Cab"},
      {"F35", "F350 - 2 Wheel Drive Standard Cab"},
      {"X35", "F350 - 2 Wheel Drive Super Cab"},
      {"W35", "F350 - 2 Wheel Drive Crew Cab"},
      {"F36", "F350 - 4 Wheel Drive Standard Cab"},
      {"W36", "F350 - 4 Wheel Drive Crew Cab"},
      {"U15", "U150 - 4 Wheel Drive Bronco Wagon"},
  });
  return kRows;
}

std::span<const ReferenceRow> engine1981_1986() {
  // The same letter can name different engines in the two eras: F is the 302 V8 here but the 7.3
  // turbo diesel in 1987-1996, so the era chosen decides the engine text.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"3", "6Cyl 230 CID 3.8 Liter 2BBL Carb 1982-83"},
      {"E", "6Cyl 300 CID 4.9 Liter 1BBL Carb 1981-82"},
      {"Y", "6Cyl 300 CID 4.9 Liter 1BBL Carb 1983-86"},
      {"D", "V8 255 CID 4.2 Liter 2BBL Carb 1981-82"},
      {"F", "V8 302 CID 5.0 Liter 2BBL Carb 1981-84"},
      {"N", "V8 302 CID 5.0 Liter EFI 1985-86"},
      {"W", "V8 351M CID 5.8 Liter 2BBL Carb 1981"},
      {"G", "V8 351W CID 5.8 Liter 2BBL Carb 1981-85"},
      {"H", "V8 351W CID 5.8 Liter 4BBL Carb 1984-86"},
      {"Z", "V8 400 CID 6.6 Liter 2BBL Carb 1981-82"},
      {"1", "V8 420 CID 6.9 Liter Diesel 1983-86"},
      {"L", "V8 460 CID 7.5 Liter 4BBL Carb 1983-86 F250 & F350 Only"},
  });
  return kRows;
}

std::span<const ReferenceRow> modelYear1981_1986() {
  // B to G share no code with the 1987-1996 year table, so claims can hold for at most one of the
  // two eras.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"B", "1981"},
      {"C", "1982"},
      {"D", "1983"},
      {"E", "1984"},
      {"F", "1985"},
      {"G", "1986"},
  });
  return kRows;
}

std::span<const ReferenceRow> plant1981_1986() {
  // 1FTEF15Y5GNA12345 has N at character 11, Norfolk.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"N", "Norfolk, VA"},
      {"P", "Twin Cities, MN"},
      {"S", "Pilot Plant"},
      {"U", "Louisville, KY"},
      {"Z", "St. Louis, MO"},
      {"C", "Oakville, Ontario, Canada"},
  });
  return kRows;
}

std::span<const ReferenceRow> series1987_1996() {
  // 1FTEF14N9LKA12345 cuts F14, a code both eras hold, so its year code L decides.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"F15", "F150 - 2 Wheel Drive Standard Cab"},
      {"X15", "F150 - 2 Wheel Drive Super Cab"},
      {"F14", "F150 - 4 Wheel Drive Standard Cab"},
      {"X14", "F150 - 4 Wheel Drive Super Cab"},
      {"F25", "F250 - 2 Wheel Drive Standard Cab"},
      {"X25", "F250 - 2 Wheel Drive Super Cab"},
      {"W25", "F250 - 2 Wheel Drive Crew Cab"},
      {"F26", "F250 - 4 Wheel Drive Standard Cab"},
      {"X26", "F250 - 4 Wheel Drive Super Cab"},
      {"W26", "F250 - 4 Wheel Drive Crew Cab"},
      {"F35", "F350 - 2 Wheel Drive Standard Cab"},
      {"X35", "F350 - 2 Wheel Drive Super Cab"},
      {"W35", "F350 - 2 Wheel Drive Crew Cab"},
      {"F36", "F350 - 4 Wheel Drive Standard Cab"},
      {"W36", "F350 - 4 Wheel Drive Crew Cab"},
      {"U15", "U150 - 4 Wheel Drive Bronco Wagon"},
  });
  return kRows;
}

std::span<const ReferenceRow> engine1987_1996() {
  // For 1FTEF14N9LKA12345 the eighth character N reads V8 5.0 Liter EFI; several rows carry year
  // spans past 1996.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"Y", "6 Cyl 4.9 Liter EFI 1987-1993 / MFI 1994-1996"},
      {"N", "V8 5.0 Liter EFI 1987-1993 / MFI 1994-1996"},
      {"H", "V8 5.8 Liter 4BBL Carb 1987 / EFI 1988-1993 / MFI 1994-1998"},
      {"R", "V8 5.8 Liter EFI/MFI (F150 Lightning) 1993-1995"},
      {"1", "V8 6.9 Liter Diesel 1987"},
      {"M", "V8 7.3 Liter Diesel 1988-1994"},
      {"F", "V8 7.3 Liter Turbo Diesel 1994-1998"},
      {"K", "V8 7.3 Liter Turbo Diesel 1994"},
      {"L", "V8 7.5 Liter 4BBL Carb 1987"},
      {"G", "V8 7.5 Liter EFI 1988-1993 / MFI 1994-1998"},
  });
  return kRows;
}

std::span<const ReferenceRow> modelYear1987_1996() {
  // Runs H to W, skipping I, O, Q and U, and goes past 1996 to V = 1997 and W = 1998, so this era
  // can claim VINs of those years too.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"H", "1987"},
      {"J", "1988"},
      {"K", "1989"},
      {"L", "1990"},
      {"M", "1991"},
      {"N", "1992"},
      {"P", "1993"},
      {"R", "1994"},
      {"S", "1995"},
      {"T", "1996"},
      {"V", "1997"},
      {"W", "1998"},
  });
  return kRows;
}

std::span<const ReferenceRow> plant1987_1996() {
  // Codes for the eleventh character; P reads St. Paul here but Twin Cities in 1981-1986, and a
  // plant in neither list reads Unknown.
  static constexpr auto kRows = std::to_array<ReferenceRow>({
      {"C", "Oakville, Ontario, Canada"},
      {"H", "Lorain, OH"},
      {"K", "Kansas City, MO"},
      {"L", "Wayne, MI"},
      {"N", "Norfolk, VA"},
      {"P", "St. Paul, MN"},
      {"U", "Louisville, KY"},
  });
  return kRows;
}

}  // namespace tarvik::rows
