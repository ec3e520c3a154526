// Measurement formats and the formatter of lengths (base/measure_format.h).
#pragma once
#include "base/measure_format.h"
