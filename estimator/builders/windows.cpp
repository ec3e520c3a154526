#include "estimator/assembly/estimate_builders.h"

// Until windows are estimated they add no rows.

void EstimateWindows(DesignElement*, EstimateSettings*) {}
