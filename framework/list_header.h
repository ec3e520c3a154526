// The picture that names the list shown in the right-hand column.
#pragma once
#include <cstdint>

// The header picture's resource id for a list, 0 for a list without one.
// The ramp shows one picture per hue step of 10, held within its 25.
int32_t ListHeaderBitmapId(int32_t listId, int32_t rampHue);
