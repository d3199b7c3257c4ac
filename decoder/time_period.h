#pragma once

#include <string_view>

namespace tarvik::time_period {

// The era texts stored in VinInfo::timePeriod; readers tell the kinds of record apart by them.
constexpr std::string_view kInvalid = "Invalid";
constexpr std::string_view k1980 = "1980";
constexpr std::string_view k1981To1986 = "1981-1986";
constexpr std::string_view k1987To1996 = "1987-1996 (including 1997-98 F250 HD and F350)";
constexpr std::string_view kNewer = "1999+";

}  // namespace tarvik::time_period
