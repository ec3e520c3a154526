#include "estimator/assembly/estimate_builders.h"

// Until floor framing elements are estimated they add no rows.

void LayOutFloorFraming(DesignElement*, uint8_t, uint8_t, float, float) {}
