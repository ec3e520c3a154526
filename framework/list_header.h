// The picture that names the list shown in the right-hand column.
#pragma once
#include <cstdint>

// The header picture's resource id for a list, 0 for a list without one.
// The ramp shows one picture per hue step of 10, held within its 25.
int32_t ListHeaderBitmapId(int32_t listId, int32_t rampHue);
// The ramp hue one arrow step (10) up or down, held within 0 to 240.
int32_t StepHue(int32_t hue, bool up);
