#pragma once

#include <ostream>
#include <tuple>

#include "vin_info.h"

namespace tarvik {

// The record itself has no operations; tests and fuzzers compare records member by member.
inline auto members(const VinInfo& info) {
  return std::tie(info.timePeriod, info.vin, info.worldManufacturer, info.vehicleTypeCode,
                  info.gvwClassCode, info.seriesCode, info.engineCode, info.checkDigit,
                  info.modelYearCode, info.plantCode, info.sequenceNumber, info.seriesDescription,
                  info.engineDescription, info.plantDescription, info.modelYear,
                  info.gvwClassDescription, info.vehicleTypeDescription);
}

inline bool operator==(const VinInfo& left, const VinInfo& right) {
  return members(left) == members(right);
}

// Shows a record that a test did not expect one member a line.
inline void PrintTo(const VinInfo& info, std::ostream* out) {
  std::apply([out](const auto&... member) { ((*out << "\n  \"" << member << '"'), ...); },
             members(info));
}

}  // namespace tarvik
