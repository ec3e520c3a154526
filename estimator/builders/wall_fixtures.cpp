#include "estimator/assembly/estimate_builders.h"

// Until wall fixtures and accessories are estimated they add no rows.

void EstimateWallFixtures(DesignElement*, EstimateSettings*) {}
void EstimateWallAccessories(DesignElement*, EstimateSettings*) {}
