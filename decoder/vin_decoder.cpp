/*
 * Builds VinDecoder's reference tables and routes each text to one era decoder. The constructor
 * binds every table member to its row span once. decodeVin then rejects malformed text and sends
 * 11 characters to the 1980 layout. For 17 characters it uses the ninth character and the two
 * older eras' own claims to choose among 1981-1986, 1987-1996 and the newer layout.
 */
#include "vin_decoder.h"

#include <algorithm>

#include "table_rows.h"
#include "time_period.h"

namespace tarvik {

namespace {

// Plain ASCII ranges: unlike std::isalnum this ignores the locale, and a byte above 0x7F is simply
// rejected.
bool isAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isCheckDigit(char c) {
  return (c >= '0' && c <= '9') || c == 'X';
}

}  // namespace

VinDecoder::VinDecoder()
    : series1980(rows::series1980()),
      engine1980(rows::engine1980()),
      plant1980(rows::plant1980()),
      worldManufacturer1981_1996(rows::worldManufacturer1981_1996()),
      vehicleType(rows::vehicleType()),
      gvwClass1981_1996(rows::gvwClass1981_1996()),
      series1981_1986(rows::series1981_1986()),
      engine1981_1986(rows::engine1981_1986()),
      modelYear1981_1986(rows::modelYear1981_1986()),
      plant1981_1986(rows::plant1981_1986()),
      series1987_1996(rows::series1987_1996()),
      engine1987_1996(rows::engine1987_1996()),
      modelYear1987_1996(rows::modelYear1987_1996()),
      plant1987_1996(rows::plant1987_1996()),
      gvwClassNewer(rows::gvwClassNewer()),
      seriesNewer(rows::seriesNewer()),
      engineNewerCar(rows::engineNewerCar()),
      engineNewerOther(rows::engineNewerOther()),
      plantNewer(rows::plantNewer()),
      modelYearNewer(rows::modelYearNewer()),
      worldManufacturerNewer(rows::worldManufacturerNewer()) {}

bool VinDecoder::isValidVinFormat(std::string_view text) {
  if (text.size() != 11 && text.size() != 17) return false;
  return std::all_of(text.begin(), text.end(), isAsciiLetterOrDigit);
}

VinInfo VinDecoder::makeInvalidVinInfo(std::string_view text) {
  VinInfo info;
  info.timePeriod = time_period::kInvalid;
  info.vin = text;
  return info;
}

VinInfo VinDecoder::decodeVin(std::string_view text) const {
  if (!isValidVinFormat(text)) return makeInvalidVinInfo(text);
  if (text.size() == 11) return decodeVin1980(text);
  // Example: a ninth character of 'K' is no check digit, so the text goes straight to the newer
  // decoder; with '5' or 'X' the older eras are tried first. text[8] exists because the length is
  // 17 here.
  if (!isCheckDigit(text[8])) return decodeVinNewer(text);
  // Both older layouts share most series codes, so the model year has to agree too.
  if (claims(era1981_1986(), text)) return decodeVin1981_1986(text);
  if (claims(era1987_1996(), text)) return decodeVin1987_1996(text);
  return decodeVinNewer(text);
}

}  // namespace tarvik
