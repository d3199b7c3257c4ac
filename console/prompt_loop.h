#pragma once

#include <istream>
#include <ostream>

#include "vin_decoder.h"

namespace tarvik {

// Writes the banner, decodes VINs read from `in` until the answer is not y or input ends, then
// writes the farewell and flushes `out`. Returns the exit status: 1 when writing to `out`
// failed, else 0.
int runPromptLoop(const VinDecoder& decoder, std::istream& in, std::ostream& out);

}  // namespace tarvik
