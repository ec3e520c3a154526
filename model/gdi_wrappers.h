#pragma once
// The graphics calls that take 16-bit coordinates, as the drawing code passes them.

#include <windows.h>

#include <cstdint>

// MoveToEx without the previous point.
void MovePenTo(HDC context, int32_t x, int32_t y);
void OffsetWindowOrigin(HDC context, int32_t dx, int32_t dy);
void SetWindowOrigin(HDC context, int32_t x, int32_t y);
void SetWindowExtent(HDC context, int32_t x, int32_t y);
