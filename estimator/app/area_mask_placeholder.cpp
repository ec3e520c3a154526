// The area mask the estimate's area measurements draw into; no measurement
// uses it yet, so there is nothing to make.
#include "estimator/app/area_mask_placeholder.h"

void CreateAreaMask() {}
void DeleteAreaMask() {}
