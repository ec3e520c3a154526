/*
 * Runs the coordinates through CutTo16 before each Win32 call and passes null for the previous
 * value, so callers cannot get the old position, origin or extent back from here.
 */
#include "model/gdi_wrappers.h"

#include "base/math_wrappers.h"

void MovePenTo(HDC context, int32_t x, int32_t y) { MoveToEx(context, CutTo16(x), CutTo16(y), nullptr); }
void OffsetWindowOrigin(HDC context, int32_t dx, int32_t dy) { OffsetWindowOrgEx(context, CutTo16(dx), CutTo16(dy), nullptr); }
void SetWindowOrigin(HDC context, int32_t x, int32_t y) { SetWindowOrgEx(context, CutTo16(x), CutTo16(y), nullptr); }
void SetWindowExtent(HDC context, int32_t x, int32_t y) { SetWindowExtEx(context, CutTo16(x), CutTo16(y), nullptr); }
