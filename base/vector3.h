// A point or direction in the design's space, in inches.
#pragma once

struct Vector3 {
    float x;
    float y;
    float z;
};
