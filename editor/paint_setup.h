// Turns an outline a shape tool just built into a paint object of the
// current editing mode.
#pragma once
#include <cstdint>

struct DesignObject;

// Nothing without an object. The object becomes a paint region of the
// given shape sub-kind and line width, the pending temporary object, and
// gets its faces.
void InitialisePaintObject(DesignObject* object, int32_t subKind, float lineWidth);
