// The face area of one wall segment under its top shape, and the share of a
// plan wall's length that one section of one side covers.
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct EstimateSettings;
struct FloorPlanWall;

// Square feet, or square metres in a metric design; never negative.
float MeasureWallSideArea(const DesignElement* wall, float lengthFeet, int32_t topShape,
                          const ElementPoint* point, const EstimateSettings* settings);
// index -1 names the section at the wall's start (side 1) or end (side 2).
float GetSideOneSectionFraction(const FloorPlanWall* wall, int32_t index);
float GetSideTwoSectionFraction(const FloorPlanWall* wall, int32_t index);
// The first `count` (at most six) of the vertices (x, y pairs in drawing
// units) filled into the area mask, cleared first when asked, and measured
// by its pixels; the spans scale the outline to the mask. Not used by the
// estimate run.
float MeasureWallSideAreaByPixels(const int32_t vertices[12], uint8_t clearFirst, int32_t count,
                                  float spanX, float spanY);
