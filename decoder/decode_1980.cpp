/*
 * Decodes an 11-character VIN by cutting series, engine, plant and sequence, and describes the
 * first three from the 1980 tables.
 */
#include "time_period.h"
#include "vin_cut.h"
#include "vin_decoder.h"

namespace tarvik {

VinInfo VinDecoder::decodeVin1980(std::string_view vin) const {
  VinInfo info;
  info.timePeriod = time_period::k1980;
  info.vin = vin;
  // X14FK123456 gives series X14, engine F, plant K and sequence 123456.
  info.seriesCode = cut(vin, 1, 3);
  info.engineCode = cut(vin, 4, 1);
  info.plantCode = cut(vin, 5, 1);
  info.sequenceNumber = cut(vin, 6);

  info.seriesDescription = lookup(series1980, info.seriesCode);
  info.engineDescription = lookup(engine1980, info.engineCode);
  info.plantDescription = lookup(plant1980, info.plantCode);
  return info;
}

}  // namespace tarvik
