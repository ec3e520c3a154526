// The requests of the portable code on the active image view: a redraw and
// the select tool; editor/image_view.cpp carries them out.
#pragma once
#include <cstdint>

// InvalidateImageView and ResetToSelectTool.
#include "framework/image_view_requests.h"

// Set when the whole active view has been asked to repaint, and while it paints.
extern uint8_t ImageViewRepaintPending;
