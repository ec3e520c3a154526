/*
 * Holds the two program-wide serial counters, both starting at 1.
 */
#include "base/serial_counters.h"

uint32_t ObjectSerialCounter = 1;
uint32_t PointSerialCounter = 1;
