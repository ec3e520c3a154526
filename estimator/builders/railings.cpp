#include "estimator/assembly/estimate_builders.h"

// Until railings are estimated they add no rows.

void EstimateRailings(DesignElement*, EstimateSettings*) {}
