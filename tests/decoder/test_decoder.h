#pragma once

#include "vin_decoder.h"
#include "vin_info_equality.h"

namespace tarvik {

// One decoder for a whole test program: it is read-only, and building it per test adds nothing.
inline const VinDecoder& testDecoder() {
  static const VinDecoder decoder;
  return decoder;
}

}  // namespace tarvik
