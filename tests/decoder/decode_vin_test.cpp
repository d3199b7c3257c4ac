/*
 * Checks decodeVin as the entry point. It first applies isValidVinFormat and returns the
 * makeInvalidVinInfo record for a text that fails. Otherwise it hands the text to one era decoder
 * and returns that record unchanged. The format cases probe length and byte class, and the route
 * cases pin which era is chosen from the series code, model year code and check digit.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "test_decoder.h"

namespace tarvik {
namespace {

constexpr const char* kEra1987 = "1987-1996 (including 1997-98 F250 HD and F350)";

struct Form {
  std::string text;
  bool valid;
};

// Test names stay printable: a byte that is no letter or digit shows as _ and its hex value.
void PrintTo(const Form& form, std::ostream* out) {
  *out << form.text.size() << '_';
  // Cast to unsigned char first: std::isalnum on a negative char is undefined, and bytes such as
  // 0xC9 are negative where char is signed; the NUL case prints as 17_1FTFW1ET5_0FA00001.
  for (const char c : form.text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte)) {
      *out << c;
    } else {
      *out << '_' << std::hex << static_cast<int>(byte) << std::dec;
    }
  }
}

class FormTest : public testing::TestWithParam<Form> {};

TEST_P(FormTest, AcceptsOnly11Or17AsciiLettersAndDigits) {
  const Form& form = GetParam();
  EXPECT_EQ(VinDecoder::isValidVinFormat(form.text), form.valid);
  const VinInfo info = testDecoder().decodeVin(form.text);
  if (!form.valid) {
    EXPECT_EQ(info, VinDecoder::makeInvalidVinInfo(form.text));
    EXPECT_EQ(info.timePeriod, "Invalid");
    EXPECT_EQ(info.vin, form.text);
  } else {
    EXPECT_NE(info.timePeriod, "Invalid");
  }
}

// Lengths 0, 10, 12, 16 and 18 fail, as do 17-byte texts holding a dash, space, asterisk, a lone
// 0xC9, a two-byte UTF-8 letter or a NUL kept by the explicit length; I, O, Q and lower case still
// pass, so only length and ASCII letter-or-digit class are checked.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormTest,
    testing::Values(Form{"", false}, Form{"X14FK12345", false}, Form{"X14FK1234567", false},
                    Form{"1FTFW1ET5DFA0000", false}, Form{"1FTFW1ET5DFA000012", false},
                    Form{"1FTFW1ET5-FA00001", false}, Form{"1FTFW1ET5 FA00001", false},
                    Form{"1FTFW1ET5*FA00001", false},
                    Form{"1FTFW1ET5\xC9"
                         "FA00001",
                         false},
                    Form{"1FTFW1ET5\xC3\x89"
                         "FA0000",
                         false},  // two bytes, 17 in all
                    Form{std::string("1FTFW1ET5\0FA00001", 17), false}, Form{"X14FK123456", true},
                    Form{"1FTFW1ET5DFA00001", true}, Form{"IOQIOQIOQIOQIOQIO", true},
                    Form{"qqqqq123456", true}));

// Every member other than the period and the text stays at its default value.
TEST(DecodeVin, InvalidRecordHoldsOnlyItsPeriodAndText) {
  const VinInfo info = testDecoder().decodeVin("1FTFW1ET5DFA000012");
  VinInfo expected;
  expected.timePeriod = "Invalid";
  expected.vin = "1FTFW1ET5DFA000012";
  EXPECT_EQ(info, expected);
}

struct Route {
  const char* vin;
  const char* timePeriod;
};

void PrintTo(const Route& route, std::ostream* out) {
  *out << route.vin;
}

class EraRoute : public testing::TestWithParam<Route> {};

TEST_P(EraRoute, GoesToTheEraThatKnowsBothSeriesAndModelYear) {
  EXPECT_EQ(testDecoder().decodeVin(GetParam().vin).timePeriod, GetParam().timePeriod);
}

// A VIN goes to an era only when that era's tables hold both its series code (positions 5-7) and
// model year code (position 10): F15 with year E (1984) goes to 1981-1986, but W26 with G, a year
// the 1987-1996 table lacks, and F10 with L, a year the 1981-1986 table lacks, fall through to
// 1999+. A check digit other than 0-9 or upper-case X sends a VIN to 1999+ even with known codes.
INSTANTIATE_TEST_SUITE_P(
    Vins, EraRoute,
    testing::Values(Route{"X14FK123456", "1980"}, Route{"QQQQQ123456", "1980"},
                    Route{"1FTEF14N9LKA12345", kEra1987},     // a 1990 F-150
                    Route{"1FTEF1509RKA12345", kEra1987},     // F15, 1994
                    Route{"1FTEF1509EKA12345", "1981-1986"},  // F15, 1984
                    Route{"1FTEF1009CKA12345", "1981-1986"},  // F10, 1982
                    Route{"1FTEX15Y0GNA12345", "1981-1986"},  // X15 and check digit 0
                    Route{"1FTEX15YXGNA12345", "1981-1986"},  // X15 and check digit X
                    Route{"1FTHW26M3PKA12345", kEra1987},     // W26
                    Route{"1FTHW26M3GKA12345", "1999+"},      // W26, but a model year of 1981-1986
                    Route{"1FTEF1009LKA12345", "1999+"},      // F10 is 1981-1986 only, 1990 is not
                    Route{"1FTEF10055KA12345", "1999+"},      // F10, 2005
                    Route{"1FDEF36005KA12345", "1999+"},      // F36, 2005
                    Route{"1FTEW36005KA12345", "1999+"},      // W36, 2005
                    Route{"1FTEF150ADKA12345", "1999+"},      // check digit A: no lookup at all
                    Route{"1FTEF150xEKA12345", "1999+"},      // lower-case x is no check digit
                    Route{"1FTEf1509EKA12345", "1999+"},      // lower-case series code
                    Route{"1FTFW1ET5DFA00001", "1999+"}));

TEST(DecodeVin, RoutedRecordIsThatOfTheEraDecoder) {
  const VinDecoder& d = testDecoder();
  EXPECT_EQ(d.decodeVin("X14FK123456"), d.decodeVin1980("X14FK123456"));
  EXPECT_EQ(d.decodeVin("1FTEF1509EKA12345"), d.decodeVin1981_1986("1FTEF1509EKA12345"));
  EXPECT_EQ(d.decodeVin("1FTEF14N9LKA12345"), d.decodeVin1987_1996("1FTEF14N9LKA12345"));
  EXPECT_EQ(d.decodeVin("1FDEF36005KA12345"), d.decodeVinNewer("1FDEF36005KA12345"));

  // Spot values from the 1987-1996 record: year code L reads as 1990, and plant K at position 11
  // as Kansas City.
  const VinInfo f150 = d.decodeVin("1FTEF14N9LKA12345");
  EXPECT_EQ(f150.modelYear, "1990");
  EXPECT_EQ(f150.plantDescription, "Kansas City, MO");
  EXPECT_EQ(d.decodeVin("1FDEF36005KA12345").seriesDescription,
            "F-Series Super Duty, F350 DRW, 4X2, Chassis Cab-Regular Cab, IV");
}

}  // namespace
}  // namespace tarvik
