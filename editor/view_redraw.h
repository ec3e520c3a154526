// The redraw request on the active image view, as the portable code asks
// for it; editor/image_view.cpp carries it out.
#pragma once
#include <cstdint>

// Set when the whole active view has been asked to repaint, and while it paints.
extern uint8_t ImageViewRepaintPending;

// Invalidates the whole client area of ActiveImageView without erasing.
void InvalidateImageView();
