/*
 * Supplies the row list for the 1999-onward series table; it holds none.
 */
#include <array>

#include "table_rows.h"

namespace tarvik::rows {

std::span<const ReferenceRow> seriesNewer() {
  return {};
}

}  // namespace tarvik::rows
