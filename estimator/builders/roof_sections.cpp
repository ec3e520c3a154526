#include "estimator/assembly/estimate_builders.h"

// Until roof sections are estimated they add no rows.

void EstimateRoofSections(DesignElement*, EstimateSettings*) {}
