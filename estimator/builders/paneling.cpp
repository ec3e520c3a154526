#include "estimator/assembly/estimate_builders.h"

// Until library paneling and wainscoting are estimated they add no rows.

void EstimateLibraryPaneling(DesignElement*, EstimateSettings*) {}
void EstimateWainscoting(DesignElement*, EstimateSettings*) {}
