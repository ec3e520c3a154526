// The requests of the portable code on the active image view: a redraw and
// the select tool; editor/image_view.cpp carries them out.
#pragma once
#include <cstdint>

// Set when the whole active view has been asked to repaint, and while it paints.
extern uint8_t ImageViewRepaintPending;

// Invalidates the whole client area of ActiveImageView without erasing.
void InvalidateImageView();

// Makes the select tool current (its button, cursor and tool id); force
// also when it already is.
void ResetToSelectTool(bool force);
