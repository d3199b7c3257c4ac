#pragma once

#include <ostream>

#include "vin_info.h"

namespace tarvik {

// Writes the invalid-VIN message, or the results block in the 1980 or the 17-character layout.
void printResults(const VinInfo& info, std::ostream& out);

}  // namespace tarvik
