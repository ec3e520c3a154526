#include "model/design_object.h"

uint32_t ObjectSerialCounter = 1;
uint32_t PointSerialCounter = 1;
