#include "estimator/assembly/estimate_builders.h"

// Until fences are estimated they add no rows.

void EstimateFences(DesignElement*, EstimateSettings*) {}
