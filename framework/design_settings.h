// The settings record of a design and its routines (base/design_settings.h).
#pragma once
#include "base/design_settings.h"
