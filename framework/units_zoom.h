// The units and zoom of model/units.h, and the scrolling of the image view
// that follows a zoom change.
#pragma once
#include <cstdint>

#include "model/units.h"

struct DesignSettings;
struct HWND__;

void ScrollViewTo(DesignSettings* settings, int32_t x, int32_t y, uint8_t centre);
void ScrollImageViewTo(HWND__* window, DesignSettings* settings, int32_t x, int32_t y, uint8_t centre);
void ZoomToFitObjects(HWND__* window, DesignSettings* settings);
void ZoomToFitExtents(HWND__* window, DesignSettings* settings);
