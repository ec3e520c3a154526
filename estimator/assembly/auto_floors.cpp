#include "estimator/assembly/estimate_builders.h"

// Until automatic floors and ceilings are estimated they add no rows.

void EstimateAutoFloors(EstimateFloor*, EstimateSettings*) {}
void EstimateAutoCeilings(EstimateFloor*, EstimateSettings*) {}
