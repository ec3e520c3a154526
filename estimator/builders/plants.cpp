#include "estimator/assembly/estimate_builders.h"

// Until plants and sprinkler heads are estimated they add no rows.

void EstimatePlants(DesignElement*, EstimateSettings*) {}
void EstimateSprinklerHeads(DesignElement*, EstimateSettings*) {}
