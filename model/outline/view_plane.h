// The two model coordinates that a view kind of the design settings works
// on: kind 1 x and y, kind 2 (the plan) x and z, kind 3 z and y. Any other
// code is taken as the plan.
#pragma once
#include <cstdint>

#include "model/design_object.h"

inline float PlaneHorizontal(const Vector3& v, int16_t viewKind) {
    return viewKind == 3 ? v.z : v.x;
}

inline float PlaneVertical(const Vector3& v, int16_t viewKind) {
    return (viewKind == 1 || viewKind == 3) ? v.y : v.z;
}

inline void SetPlaneComponents(Vector3* v, float horizontal, float vertical, int16_t viewKind) {
    if (viewKind == 3) {
        v->z = horizontal;
    } else {
        v->x = horizontal;
    }
    if (viewKind == 1 || viewKind == 3) {
        v->y = vertical;
    } else {
        v->z = vertical;
    }
}
