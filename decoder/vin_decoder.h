#pragma once

#include <string_view>

#include "reference_table.h"
#include "vin_info.h"

namespace tarvik {

// Owns the 21 reference tables and decodes VINs of the four eras with them. Read-only once built.
class VinDecoder {
 public:
  VinDecoder();
  VinDecoder(const VinDecoder&) = delete;
  VinDecoder& operator=(const VinDecoder&) = delete;

  // Chooses the era of a VIN that the front end has already upper-cased.
  VinInfo decodeVin(std::string_view text) const;

  static bool isValidVinFormat(std::string_view text);
  static VinInfo makeInvalidVinInfo(std::string_view text);

  // The era decoders throw std::out_of_range for a text too short for their cuts.
  VinInfo decodeVin1980(std::string_view vin) const;
  VinInfo decodeVin1981_1986(std::string_view vin) const;
  VinInfo decodeVin1987_1996(std::string_view vin) const;
  VinInfo decodeVinNewer(std::string_view vin) const;

  const ReferenceTable series1980;
  const ReferenceTable engine1980;
  const ReferenceTable plant1980;
  const ReferenceTable worldManufacturer1981_1996;
  const ReferenceTable vehicleType;
  const ReferenceTable gvwClass1981_1996;
  const ReferenceTable series1981_1986;
  const ReferenceTable engine1981_1986;
  const ReferenceTable modelYear1981_1986;
  const ReferenceTable plant1981_1986;
  const ReferenceTable series1987_1996;
  const ReferenceTable engine1987_1996;
  const ReferenceTable modelYear1987_1996;
  const ReferenceTable plant1987_1996;
  const ReferenceTable gvwClassNewer;
  const ReferenceTable seriesNewer;
  const ReferenceTable engineNewerCar;
  const ReferenceTable engineNewerOther;
  const ReferenceTable plantNewer;
  const ReferenceTable modelYearNewer;
  const ReferenceTable worldManufacturerNewer;

 private:
  // What sets one of the two 1981-1996 layouts apart from the other.
  struct ClassicEra {
    std::string_view timePeriod;
    const ReferenceTable& series;
    const ReferenceTable& engine;
    const ReferenceTable& modelYear;
    const ReferenceTable& plant;
  };

  VinInfo decodeClassic(std::string_view vin, const ClassicEra& era) const;
  static bool claims(const ClassicEra& era, std::string_view vin);
  ClassicEra era1981_1986() const;
  ClassicEra era1987_1996() const;
};

}  // namespace tarvik
