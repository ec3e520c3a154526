#include "estimator/assembly/estimate_builders.h"

// Until dry wall and wall covering are estimated they add no rows.

void EstimateDryWall(DesignElement*, EstimateSettings*) {}
void EstimateWallArea(DesignElement*, EstimateSettings*) {}
