#include "time_period.h"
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
  info.worldManufacturer = lookup(worldManufacturerNewer, vin.substr(0, 3));
  info.vehicleTypeCode = vin.substr(2, 1);
  info.vehicleTypeDescription = lookup(vehicleType, info.vehicleTypeCode);
  info.gvwClassCode = vin.substr(3, 1);
  info.gvwClassDescription = lookup(gvwClassNewer, info.gvwClassCode);
  const std::string_view block = vin.substr(3, 6);
  info.checkDigit = vin.substr(8, 1);
  info.modelYearCode = vin.substr(9, 1);
  info.modelYear = lookup(modelYearNewer, info.modelYearCode);
  info.plantCode = vin.substr(10, 1);
  info.plantDescription = lookup(plantNewer, info.plantCode);
  info.sequenceNumber = vin.substr(11);
  info.seriesCode = block.substr(1, 3);
  info.seriesDescription = lookup(seriesNewer, info.seriesCode, "Unknown Ford series");
  info.engineCode = block.substr(4, 1);
  const ReferenceTable& engines =
      isPassengerCar(info.vehicleTypeDescription) ? engineNewerCar : engineNewerOther;
  info.engineDescription = lookup(engines, info.engineCode, "Engine spec code not decoded");
  return info;
}

}  // namespace tarvik
