// The serial numbers the next new design object and point take; a new
// design's settings start both again at 1.
#pragma once
#include <cstdint>

extern uint32_t ObjectSerialCounter;
extern uint32_t PointSerialCounter;
