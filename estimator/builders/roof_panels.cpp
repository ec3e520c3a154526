#include "estimator/assembly/estimate_builders.h"

// Until roof panels are estimated they add no rows.

void EstimateRoofPanels(DesignElement*, EstimateSettings*) {}
