// The settings record of a design and its routines (model/design_settings.h).
#pragma once
#include "model/design_settings.h"
