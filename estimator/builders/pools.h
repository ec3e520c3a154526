// Rows of library objects and pools: merged by name and source kind.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateSettings;

// Adds quantity to the rows of the schedule with this name (letters folded)
// and source kind, or appends one with them; a quantity that is not finite
// adds nothing.
void AddKeyedRow(int16_t schedule, const char* name, const char* description, float quantity, uint32_t itemCode,
                 int32_t sourceKind);

// A pool library object (sub-type 170): its volume row, accessories and coping.
void EstimatePool(const DesignElement* pool, const EstimateSettings* settings);
