#include "estimator/assembly/estimate_builders.h"

// Until islands, outdoor kitchens and wall cabinets are estimated they add no rows.

void EstimateOutdoorKitchens(DesignElement*, EstimateSettings*) {}
