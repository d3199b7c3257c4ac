/*
 * Decodes a 17-character VIN of either classic era through one routine, decodeClassic, which is
 * handed a ClassicEra bundling that era's series, engine, model year and plant tables. claims
 * tests whether an era's tables hold a VIN's series and year code.
 */
#include "time_period.h"
#include "vin_cut.h"
#include "vin_decoder.h"

namespace tarvik {

VinDecoder::ClassicEra VinDecoder::era1981_1986() const {
  return {time_period::k1981To1986, series1981_1986, engine1981_1986, modelYear1981_1986,
          plant1981_1986};
}

VinDecoder::ClassicEra VinDecoder::era1987_1996() const {
  return {time_period::k1987To1996, series1987_1996, engine1987_1996, modelYear1987_1996,
          plant1987_1996};
}

bool VinDecoder::claims(const ClassicEra& era, std::string_view vin) {
  // Zero-based 4 to 6 and 9 are the series and year that decodeClassic cuts; for 1FTEF15Y5GNA12345
  // they are F15 and G, which only the 1981-1986 era holds. substr throws std::out_of_range once a
  // start passes the end.
  return era.series.contains(vin.substr(4, 3)) && era.modelYear.contains(vin.substr(9, 1));
}

VinInfo VinDecoder::decodeVin1981_1986(std::string_view vin) const {
  return decodeClassic(vin, era1981_1986());
}

VinInfo VinDecoder::decodeVin1987_1996(std::string_view vin) const {
  return decodeClassic(vin, era1987_1996());
}

VinInfo VinDecoder::decodeClassic(std::string_view vin, const ClassicEra& era) const {
  VinInfo info;
  info.timePeriod = era.timePeriod;
  info.vin = vin;
  // The two manufacturer characters feed only the lookup; VinInfo keeps the description, not the
  // code.
  const std::string manufacturer = cut(vin, 1, 2);
  info.vehicleTypeCode = cut(vin, 3, 1);
  info.gvwClassCode = cut(vin, 4, 1);
  info.seriesCode = cut(vin, 5, 3);
  info.engineCode = cut(vin, 8, 1);
  info.checkDigit = cut(vin, 9, 1);
  info.modelYearCode = cut(vin, 10, 1);
  info.plantCode = cut(vin, 11, 1);
  info.sequenceNumber = cut(vin, 12);

  info.worldManufacturer = lookup(worldManufacturer1981_1996, manufacturer);
  info.vehicleTypeDescription = lookup(vehicleType, info.vehicleTypeCode);
  info.gvwClassDescription = lookup(gvwClass1981_1996, info.gvwClassCode);
  info.seriesDescription = lookup(era.series, info.seriesCode);
  info.engineDescription = lookup(era.engine, info.engineCode);
  info.modelYear = lookup(era.modelYear, info.modelYearCode);
  info.plantDescription = lookup(era.plant, info.plantCode);
  return info;
}

}  // namespace tarvik
