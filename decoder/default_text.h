#pragma once

#include <string_view>

namespace tarvik::default_text {

// What a description holds when its table lacks the code.
constexpr std::string_view kUnknown = "Unknown";
constexpr std::string_view kUnknownSeries = "Unknown Ford series";
constexpr std::string_view kEngineNotDecoded = "Engine spec code not decoded";

}  // namespace tarvik::default_text
