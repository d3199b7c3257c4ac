#pragma once

#include <string>

namespace tarvik {

// The result of decoding one VIN. Every member starts empty; each era fills only its own.
struct VinInfo {
  std::string timePeriod{};
  std::string vin{};
  std::string worldManufacturer{};
  std::string vehicleTypeCode{};
  std::string gvwClassCode{};
  std::string seriesCode{};
  std::string engineCode{};
  std::string checkDigit{};
  std::string modelYearCode{};
  std::string plantCode{};
  std::string sequenceNumber{};
  std::string seriesDescription{};
  std::string engineDescription{};
  std::string plantDescription{};
  std::string modelYear{};
  std::string gvwClassDescription{};
  std::string vehicleTypeDescription{};
};

}  // namespace tarvik
