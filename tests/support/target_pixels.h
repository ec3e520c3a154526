// The pixels of the offscreen render target, for the tests of the paint rendering.
#pragma once

#include "support/frame_pixels.h"

// The target's bitmap, read while it is selected out of the target.
Pixels ReadTarget();
