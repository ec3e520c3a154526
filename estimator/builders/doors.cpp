#include "estimator/assembly/estimate_builders.h"

// Until doors are estimated they add no rows.

void EstimateDoors(DesignElement*, EstimateSettings*) {}
