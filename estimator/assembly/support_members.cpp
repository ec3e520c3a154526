#include "estimator/assembly/estimate_builders.h"

// Until support beams and columns are estimated they add no rows.

void EstimateSupportBeams(DesignElement*) {}
void EstimateSupportColumns(DesignElement*) {}
