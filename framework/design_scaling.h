// The whole design scaled at once, as a change of drawing scale asks.
#pragma once

// Scales every object of the current document by a / b about the settings'
// view origin.
void ScaleAllObjects(float a, float b);
