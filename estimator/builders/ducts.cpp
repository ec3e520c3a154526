#include "estimator/assembly/estimate_builders.h"

// Until ducts and post-tension strands are estimated they add no rows.

void EstimateDucts(DesignElement*, EstimateSettings*) {}
void EstimatePostTensionStrands(DesignElement*, EstimateSettings*) {}
