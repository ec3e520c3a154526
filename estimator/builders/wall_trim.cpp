#include "estimator/assembly/estimate_builders.h"

// Until wall trim are estimated they add no rows.

void EstimateWallTrim(DesignElement*, EstimateSettings*) {}
