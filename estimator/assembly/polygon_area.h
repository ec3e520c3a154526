// Plan areas of element paths, in square feet or square metres by the
// estimate's unit system, and the area mask's count of filled pixels.
#pragma once
#include <cstdint>

constexpr double kSquareFeetPerSquareMetre = 10.76391044943201;
constexpr float kSquareFeetPerSquareMetreFloat = static_cast<float>(kSquareFeetPerSquareMetre);

struct DesignElement;
struct EstimateFloor;

// The area the closed path encloses, curved edges sampled, either winding;
// 0 when it cannot be measured.
float MeasurePolygonArea(const DesignElement* element);
// The shoelace over the stored points, curves not sampled, converted as
// MeasurePolygonArea converts.
float MeasureRawPolygonArea(const DesignElement* element);
// True when the stored points' shoelace sum is 0 or more.
bool HasPositiveWinding(const DesignElement* element);
// An area in square drawing units as square feet or square metres.
float ConvertPlanArea(float area);

// The area mask's black pixels / scale², in square drawing units; 0 for a
// scale not above 0 or without a mask. The caller clears the mask first.
float MeasureAreaMaskFill(float scale);
// The union of every element of the kind on the floor, drawn by its stored
// points into the mask (cleared first when clear is set).
float MeasureKindUnionArea(EstimateFloor* floor, int16_t kind, uint8_t clear);
// The element's flattened outline measured by pixels.
float MeasureElementAreaByPixels(const DesignElement* element);
void DrawElementPointsIntoAreaMask(const DesignElement* element, float scale);
void DrawElementOutlineIntoAreaMask(const DesignElement* element, float scale);
