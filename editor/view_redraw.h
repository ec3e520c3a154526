// The repaint state of the active image view. The requests of the portable
// code on it (a redraw, the select tool) are in model/view_hooks.h;
// editor/image_view.cpp carries them out.
#pragma once
#include <cstdint>

#include "model/view_hooks.h"
// InvalidateImageView and ResetToSelectTool.
#include "framework/image_view_requests.h"

// Set when the whole active view has been asked to repaint, and while it paints.
extern uint8_t ImageViewRepaintPending;
