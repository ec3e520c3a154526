// Drawing units (72 per sheet inch at the design's drawing scale) and the
// estimate's LengthUnit, under the estimate's own settings record; without
// settings a value comes back unchanged. Never zoomed.
#pragma once

struct EstimateSettings;

float ConvertDrawingUnitsToLength(float value, const EstimateSettings* settings);
float ConvertLengthToDrawingUnits(float value, const EstimateSettings* settings);
