// Grid snapping of the tools' points and the drag fences (model/grid_snap.h).
#pragma once

#include "model/grid_snap.h"
