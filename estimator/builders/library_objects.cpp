#include "estimator/assembly/estimate_builders.h"

// Until custom and library objects are estimated they add no rows.

void EstimateCustomObjects(DesignElement*, EstimateSettings*) {}
void EstimateLibraryObjects(DesignElement*, EstimateSettings*) {}
