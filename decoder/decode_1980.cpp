#include "time_period.h"
#include "vin_decoder.h"

namespace tarvik {

VinInfo VinDecoder::decodeVin1980(std::string_view vin) const {
  const std::string_view series = vin.substr(0, 3);
  const std::string_view engine = vin.substr(3, 1);
  const std::string_view plant = vin.substr(4, 1);
  const std::string_view sequence = vin.substr(5);

  VinInfo info;
  info.timePeriod = time_period::k1980;
  info.vin = vin;
  info.seriesCode = series;
  info.seriesDescription = lookup(series1980, series);
  info.engineCode = engine;
  info.engineDescription = lookup(engine1980, engine);
  info.plantCode = plant;
  info.plantDescription = lookup(plant1980, plant);
  info.sequenceNumber = sequence;
  return info;
}

}  // namespace tarvik
