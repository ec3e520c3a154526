// Measurement formats and the formatter of lengths (model/measure_format.h).
#pragma once
#include "model/measure_format.h"
