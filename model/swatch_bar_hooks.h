// What the design model asks of the frame's swatch bar when its lists
// change, through ModelAsks; the bar is in framework/swatch_bar.cpp.
#pragma once

// Refills the bar with the tiles of the list it shows (modes 1, 2 and 8);
// nothing without the bar.
void RebuildSwatchBar();
