/*
 * Decodes a 17-character VIN of 1999 onward; which engine table applies depends on whether the
 * vehicle type text names a passenger car.
 */
#include "time_period.h"
#include "vin_cut.h"
#include "vin_decoder.h"

namespace tarvik {

namespace {

// Every passenger-car row of the vehicle type table names the make first ("Ford, Passenger Car").
bool isPassengerCar(std::string_view vehicleTypeDescription) {
  return vehicleTypeDescription.find("Passenger Car") != std::string_view::npos;
}

}  // namespace

VinInfo VinDecoder::decodeVinNewer(std::string_view vin) const {
  VinInfo info;
  info.timePeriod = time_period::kNewer;
  info.vin = vin;
  info.worldManufacturer = lookup(worldManufacturerNewer, cut(vin, 1, 3));
  info.vehicleTypeCode = cut(vin, 3, 1);
  info.vehicleTypeDescription = lookup(vehicleType, info.vehicleTypeCode);
  info.gvwClassCode = cut(vin, 4, 1);
  info.gvwClassDescription = lookup(gvwClassNewer, info.gvwClassCode);
  // Characters 4 to 9 hold the series and the engine.
  const std::string block = cut(vin, 4, 6);
  info.checkDigit = cut(vin, 9, 1);
  info.modelYearCode = cut(vin, 10, 1);
  info.modelYear = lookup(modelYearNewer, info.modelYearCode);
  info.plantCode = cut(vin, 11, 1);
  info.plantDescription = lookup(plantNewer, info.plantCode);
  info.sequenceNumber = cut(vin, 12);
  // Block positions 2 to 4 and 5 are VIN characters 5 to 7 and 8: for 1FA6P8CF5M5100001 the block
  // is 6P8CF5, the series P8C and the engine F.
  info.seriesCode = cut(block, 2, 3);
  info.seriesDescription = lookup(seriesNewer, info.seriesCode, default_text::kUnknownSeries);
  info.engineCode = cut(block, 5, 1);
  // In that VIN type A reads Ford, Passenger Car, so the car table is used; a type the table lacks
  // reads Unknown and picks the other table.
  const ReferenceTable& engines =
      isPassengerCar(info.vehicleTypeDescription) ? engineNewerCar : engineNewerOther;
  info.engineDescription = lookup(engines, info.engineCode, default_text::kEngineNotDecoded);
  return info;
}

}  // namespace tarvik
