#include "estimator/assembly/estimate_builders.h"

// Until staircases are estimated they add no rows.

int32_t StaircaseNumbers[4] = {0, 0, 0, 0};

void EstimateStaircase(DesignElement*, EstimateSettings*) {}
