#include "estimator/assembly/estimate_builders.h"

// Until the perimeter slab are estimated they add no rows.

void EstimatePerimeterSlab(EstimateFloor*) {}
