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
