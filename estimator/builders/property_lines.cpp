#include "estimator/assembly/estimate_builders.h"

// Until property lines and the lot are estimated they add no rows.

int32_t PropertyLineCounter = 0;

void EstimatePropertyLines(DesignElement*, EstimateSettings*) {}
void EstimateLotArea(EstimateSettings*, float) {}
