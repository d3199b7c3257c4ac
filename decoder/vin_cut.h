#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik {

// Characters `first` to `first + count - 1` of the VIN, counted from 1 as VIN positions are;
// shortened at the end of the text. Throws std::out_of_range when `first` lies more than one
// place past the end, so a cut never reads outside the text.
inline std::string cut(std::string_view vin, std::size_t first,
                       std::size_t count = std::string_view::npos) {
  return std::string(vin.substr(first - 1, count));
}

}  // namespace tarvik
