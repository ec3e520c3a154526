#include "estimator/assembly/estimate_builders.h"

// Until the structural part of walls are estimated they add no rows.

void EstimateStructuralWalls(DesignElement*) {}
