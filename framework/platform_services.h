// The platform seam the portable code calls, declared in
// base/platform_services.h and implemented in base/platform_services.cpp.
#pragma once

#include "base/platform_services.h"
