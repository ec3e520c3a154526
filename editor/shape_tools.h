// The rectangle and oval tools: one drag from corner to corner builds a
// paint object in the settings' view plane.
#pragma once
#include <cstdint>

struct Vector3;

void RectangleToolMouse(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
void OvalToolMouse(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// A regular polygon of the settings' side count from the centre at the
// press to a corner at the cursor.
void MultigonToolMouse(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// The polygon (7702) and curve (7704) tools: from the first click their
// own loop adds a point per click until a double click, right click or key
// ends the outline; ending near the first point closes it.
void PolygonToolMouse(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// The oval's second corner for a cursor point: the point itself with
// SHIFT (a free ellipse), else the corner that makes a circle.
Vector3 OvalSecondCorner(int16_t plane, const Vector3& anchor, const Vector3& point, bool shift);
