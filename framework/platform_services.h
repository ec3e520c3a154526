// The platform seam the portable code calls, declared in
// model/platform_services.h and implemented in framework/platform_services.cpp.
#pragma once

#include "model/platform_services.h"
