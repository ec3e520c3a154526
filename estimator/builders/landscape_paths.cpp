#include "estimator/assembly/estimate_builders.h"

// Until pathways, edging and fill regions are estimated they add no rows.

void EstimatePathways(DesignElement*, EstimateSettings*) {}
void EstimateEdging(DesignElement*, EstimateSettings*) {}
void EstimateFillRegions(DesignElement*, EstimateSettings*) {}
