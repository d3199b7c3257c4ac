#include "time_period.h"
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

bool VinDecoder::claims(const ClassicEra& era, std::string_view vin) const {
  return era.series.contains(vin.substr(4, 3)) && era.modelYear.contains(vin.substr(9, 1));
}

VinInfo VinDecoder::decodeVin1981_1986(std::string_view vin) const {
  return decodeClassic(vin, era1981_1986());
}

VinInfo VinDecoder::decodeVin1987_1996(std::string_view vin) const {
  return decodeClassic(vin, era1987_1996());
}

VinInfo VinDecoder::decodeClassic(std::string_view vin, const ClassicEra& era) const {
  const std::string_view manufacturer = vin.substr(0, 2);
  const std::string_view vehicle = vin.substr(2, 1);
  const std::string_view gvwClass = vin.substr(3, 1);
  const std::string_view series = vin.substr(4, 3);
  const std::string_view engine = vin.substr(7, 1);
  const std::string_view checkDigit = vin.substr(8, 1);
  const std::string_view modelYear = vin.substr(9, 1);
  const std::string_view plant = vin.substr(10, 1);
  const std::string_view sequence = vin.substr(11);

  VinInfo info;
  info.timePeriod = era.timePeriod;
  info.vin = vin;
  info.worldManufacturer = lookup(worldManufacturer1981_1996, manufacturer);
  info.vehicleTypeCode = vehicle;
  info.vehicleTypeDescription = lookup(vehicleType, vehicle);
  info.gvwClassCode = gvwClass;
  info.gvwClassDescription = lookup(gvwClass1981_1996, gvwClass);
  info.seriesCode = series;
  info.seriesDescription = lookup(era.series, series);
  info.engineCode = engine;
  info.engineDescription = lookup(era.engine, engine);
  info.checkDigit = checkDigit;
  info.modelYearCode = modelYear;
  info.modelYear = lookup(era.modelYear, modelYear);
  info.plantCode = plant;
  info.plantDescription = lookup(era.plant, plant);
  info.sequenceNumber = sequence;
  return info;
}

}  // namespace tarvik
