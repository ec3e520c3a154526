// The outline of a paint object as the image view draws it: its flattened
// ring in the view's logical coordinates. The compositing fills it into the
// mask and the target; drawing a paint face renews the outline that picking
// tests clicks against.
#pragma once
#include <windows.h>

#include <vector>

#include "model/rgb16.h"

struct DesignObject;

std::vector<POINT> ProjectPaintOutline(const DesignObject* object);
// Fills the outline solid in the colour, without a pen, as the view fills
// pattern 2; returns false for an outline of fewer than three corners.
bool FillPaintOutline(HDC dc, DesignObject* object, Rgb16 color);
// Replaces the object's view outline with the projected one.
void RefreshPaintViewOutline(DesignObject* object);
