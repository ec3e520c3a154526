#include "estimator/assembly/estimate_builders.h"

// Until concrete floors, patios and cutouts are estimated they add no rows.

void EstimateFloorElements(DesignElement*, EstimateSettings*) {}
