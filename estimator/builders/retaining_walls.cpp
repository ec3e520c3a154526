#include "estimator/assembly/estimate_builders.h"

// Until retaining walls and wall insulation are estimated they add no rows.

void EstimateRetainingWall(DesignElement*, EstimateSettings*) {}
void EstimateWallInsulation(DesignElement*, EstimateSettings*) {}
