#pragma once

#include <span>

#include "reference_table.h"

// The fixed row lists from which VinDecoder builds its reference tables, one function a table.
namespace tarvik::rows {

// 1980, 11-character VINs.
std::span<const ReferenceRow> series1980();
std::span<const ReferenceRow> engine1980();
std::span<const ReferenceRow> plant1980();

// 1981 to 1996, 17-character VINs; vehicleType serves the 1999 onward era too.
std::span<const ReferenceRow> worldManufacturer1981_1996();
std::span<const ReferenceRow> vehicleType();
std::span<const ReferenceRow> gvwClass1981_1996();
std::span<const ReferenceRow> series1981_1986();
std::span<const ReferenceRow> engine1981_1986();
std::span<const ReferenceRow> modelYear1981_1986();
std::span<const ReferenceRow> plant1981_1986();
std::span<const ReferenceRow> series1987_1996();
std::span<const ReferenceRow> engine1987_1996();
std::span<const ReferenceRow> modelYear1987_1996();
std::span<const ReferenceRow> plant1987_1996();

// 1999 onward.
std::span<const ReferenceRow> gvwClassNewer();
std::span<const ReferenceRow> seriesNewer();
std::span<const ReferenceRow> engineNewerCar();
std::span<const ReferenceRow> engineNewerOther();
std::span<const ReferenceRow> plantNewer();
std::span<const ReferenceRow> modelYearNewer();
std::span<const ReferenceRow> worldManufacturerNewer();

}  // namespace tarvik::rows
