// Which standard view the camera shows, and the helpers that bring the view
// back to its starting position.
#pragma once
#include <cstdint>

// The host's view command id of the current camera (5149 plan, ...), 0 for none.
int16_t GetCurrentViewCode();
void ResetViewRotation();
// Centres the design extents in the active image view.
void CenterViewOnDesign();
