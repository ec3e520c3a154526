// The repaint state of the active image view, and its redraw and select tool,
// which the model asks through ModelAsks.
#pragma once
#include <cstdint>

// Set when the whole active view has been asked to repaint, and while it paints.
extern uint8_t ImageViewRepaintPending;

// Invalidates the whole client area of ActiveImageView without erasing.
void InvalidateImageView();

// Makes the select tool current (its button, cursor and tool id); force
// also when it already is.
void ResetToSelectTool(bool force);
