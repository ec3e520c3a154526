// The image view of a document window: the services the rest of the editor
// calls on the active view.
#pragma once
#include <cstdint>

// Set when the whole active view has been asked to repaint.
extern uint8_t ImageViewRepaintPending;

// Invalidates the whole client area of ActiveImageView without erasing.
void InvalidateImageView();
