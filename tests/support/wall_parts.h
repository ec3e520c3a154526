// A door, window or other wall part with its opening block, on the segment
// that starts at a wall's point `index`; sizes in drawing units.
#pragma once
#include <cstdint>

struct DesignElement;

DesignElement* AddWallPart(DesignElement* wall, int16_t kind, int32_t index, float position, float width,
                           float height, float elevation, int16_t style);
