/*
 * Formats one VinInfo as text: either a one-line invalid message or a block of labelled lines,
 * where each coded field prints as its code, a hyphen and its description.
 */
#include "results_block.h"

#include <string>
#include <string_view>

#include "time_period.h"

namespace tarvik {

namespace {

void codeLine(std::ostream& out, std::string_view label, std::string_view code,
              std::string_view description) {
  // For example, Model Year: G - 1986.
  out << label << code << " - " << description << '\n';
}

}  // namespace

void printResults(const VinInfo& info, std::ostream& out) {
  if (info.timePeriod == time_period::kInvalid) {
    out << "Invalid VIN format. Please enter a valid VIN.\n";
    return;
  }
  // The 1980 layout leaves out the world manufacturer, vehicle type, GVW class, check digit and
  // model year lines, which decodeVin1980 does not fill.
  const bool layout1980 = info.timePeriod == time_period::k1980;

  out << "\n========== VIN DECODER RESULTS ==========\n\n";
  out << "VIN: " << info.vin << '\n';
  out << "Time Period: " << info.timePeriod << '\n';
  out << "\n--- DECODED INFORMATION ---\n\n";
  if (!layout1980) {
    out << "World Manufacturer: " << info.worldManufacturer << '\n';
    codeLine(out, "Vehicle Type: ", info.vehicleTypeCode, info.vehicleTypeDescription);
    codeLine(out, "GVW Class: ", info.gvwClassCode, info.gvwClassDescription);
  }
  codeLine(out, "Series Code: ", info.seriesCode, info.seriesDescription);
  codeLine(out, "Engine: ", info.engineCode, info.engineDescription);
  if (!layout1980) {
    out << "Check Digit: " << info.checkDigit << '\n';
    codeLine(out, "Model Year: ", info.modelYearCode, info.modelYear);
  }
  codeLine(out, "Assembly Plant: ", info.plantCode, info.plantDescription);
  out << "Sequence Number: " << info.sequenceNumber << '\n';
  // 41 matches the width of the heading line: ten = on each side of the 21 characters of " VIN
  // DECODER RESULTS ".
  out << std::string(41, '=') << "\n\n";
}

}  // namespace tarvik
