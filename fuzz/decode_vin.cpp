// Any bytes into decodeVin: it must not crash, and the record must keep its invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vin_decoder.h"
#include "vin_info_equality.h"

namespace {

using tarvik::ReferenceTable;
using tarvik::VinDecoder;
using tarvik::VinInfo;

// std::abort rather than assert, so the checks still run under NDEBUG and libFuzzer reports a
// failed check as a crash with its input.
void require(bool condition) {
  if (!condition) std::abort();
}

bool isAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A separate copy of the format rule, so that a change to isValidVinFormat that alters what counts
// as well formed shows up as a mismatch below.
bool wellFormed(std::string_view text) {
  if (text.size() != 11 && text.size() != 17) return false;
  for (const char c : text) {
    if (!isAsciiLetterOrDigit(c)) return false;
  }
  return true;
}

// A description is its code's text in the table, or the default when the table lacks the code.
void requireDescribed(const ReferenceTable& table, const std::string& code,
                      const std::string& description,
                      std::string_view fallback = tarvik::default_text::kUnknown) {
  // Example: a code in the table must give exactly its text, and a code not in it must give
  // exactly `fallback`. A decoder that returned the empty string for an unknown code therefore
  // fails here.
  require(table.contains(code) ? description == table.text(code) : description == fallback);
}

void check1980(const VinDecoder& d, const VinInfo& info) {
  const std::string_view vin = info.vin;
  // The 11-character layout, worked on X14FK123456: series X14, engine F, plant K, sequence
  // 123456.
  require(info.seriesCode == vin.substr(0, 3) && info.engineCode == vin.substr(3, 1) &&
          info.plantCode == vin.substr(4, 1) && info.sequenceNumber == vin.substr(5));
  requireDescribed(d.series1980, info.seriesCode, info.seriesDescription);
  requireDescribed(d.engine1980, info.engineCode, info.engineDescription);
  requireDescribed(d.plant1980, info.plantCode, info.plantDescription);
  // Fields the 1980 layout has no place for must stay as VinInfo starts them, empty.
  require(info.worldManufacturer.empty() && info.vehicleTypeCode.empty() &&
          info.gvwClassCode.empty() && info.checkDigit.empty() && info.modelYearCode.empty() &&
          info.modelYear.empty() && info.gvwClassDescription.empty() &&
          info.vehicleTypeDescription.empty());
}

void requireSlices17(const VinInfo& info) {
  const std::string_view vin = info.vin;
  // The 17-character layout in VIN positions: type 3, weight class 4, series 5 to 7, engine 8,
  // check digit 9, model year 10, plant 11, and sequence from 12 on.
  require(info.vehicleTypeCode == vin.substr(2, 1) && info.gvwClassCode == vin.substr(3, 1) &&
          info.seriesCode == vin.substr(4, 3) && info.engineCode == vin.substr(7, 1) &&
          info.checkDigit == vin.substr(8, 1) && info.modelYearCode == vin.substr(9, 1) &&
          info.plantCode == vin.substr(10, 1) && info.sequenceNumber == vin.substr(11));
}

void checkClassic(const VinDecoder& d, const VinInfo& info, bool later) {
  requireSlices17(info);
  // The older eras look up only the first two characters as the manufacturer; the newer era uses
  // all three.
  requireDescribed(d.worldManufacturer1981_1996, info.vin.substr(0, 2), info.worldManufacturer);
  requireDescribed(d.vehicleType, info.vehicleTypeCode, info.vehicleTypeDescription);
  requireDescribed(d.gvwClass1981_1996, info.gvwClassCode, info.gvwClassDescription);
  requireDescribed(later ? d.series1987_1996 : d.series1981_1986, info.seriesCode,
                   info.seriesDescription);
  requireDescribed(later ? d.engine1987_1996 : d.engine1981_1986, info.engineCode,
                   info.engineDescription);
  requireDescribed(later ? d.modelYear1987_1996 : d.modelYear1981_1986, info.modelYearCode,
                   info.modelYear);
  requireDescribed(later ? d.plant1987_1996 : d.plant1981_1986, info.plantCode,
                   info.plantDescription);
}

void checkNewer(const VinDecoder& d, const VinInfo& info) {
  requireSlices17(info);
  requireDescribed(d.worldManufacturerNewer, info.vin.substr(0, 3), info.worldManufacturer);
  requireDescribed(d.vehicleType, info.vehicleTypeCode, info.vehicleTypeDescription);
  requireDescribed(d.gvwClassNewer, info.gvwClassCode, info.gvwClassDescription);
  requireDescribed(d.seriesNewer, info.seriesCode, info.seriesDescription,
                   tarvik::default_text::kUnknownSeries);
  requireDescribed(d.modelYearNewer, info.modelYearCode, info.modelYear);
  requireDescribed(d.plantNewer, info.plantCode, info.plantDescription);
  // The engine table depends on the decoded type text, so a type code without a passenger-car
  // description has its engine checked against engineNewerOther.
  const bool car = info.vehicleTypeDescription.find("Passenger Car") != std::string::npos;
  requireDescribed(car ? d.engineNewerCar : d.engineNewerOther, info.engineCode,
                   info.engineDescription, tarvik::default_text::kEngineNotDecoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so the tables are built once for all fuzz inputs rather than once per input.
  static const VinDecoder decoder;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const VinInfo info = decoder.decodeVin(text);

  require(info.vin == text);
  // Decoding must be repeatable: the same text gives an equal record on a second call.
  require(decoder.decodeVin(text) == info);
  if (!wellFormed(text)) {
    require(info == VinDecoder::makeInvalidVinInfo(text));
    require(info.timePeriod == "Invalid");
  } else if (info.timePeriod == "1980") {
    require(text.size() == 11);
    check1980(decoder, info);
  } else if (info.timePeriod == "1981-1986") {
    checkClassic(decoder, info, false);
  } else if (info.timePeriod == "1987-1996 (including 1997-98 F250 HD and F350)") {
    checkClassic(decoder, info, true);
  } else {
    require(info.timePeriod == "1999+");
    checkNewer(decoder, info);
  }
  return 0;
}
