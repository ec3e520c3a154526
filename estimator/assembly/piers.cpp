#include "estimator/assembly/estimate_builders.h"

// Until foundation and deck piers are estimated they add no rows.

void EstimateFoundationPiers() {}
void EstimateDeckPiers() {}
