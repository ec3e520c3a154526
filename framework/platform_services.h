// The platform seam the portable code calls, declared in
// model/platform_services.h and implemented in model/platform_services.cpp.
#pragma once

#include "model/platform_services.h"
