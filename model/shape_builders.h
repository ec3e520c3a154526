// Builders that turn a few numbers (corners, a centre, angles, arrays of
// positions and tangents) into a design object with its point chain. With
// useSettings the pen and colours come from the current document's
// settings, otherwise from the fixed defaults.
#pragma once
#include <cstdint>

#include "model/design_object.h"

struct LayerRecord;

// Modes of the click-by-click builders.
constexpr int16_t kExtendStart = 1;
constexpr int16_t kExtendAddPoint = 2;
constexpr int16_t kExtendFinish = 3;

// One ring of count points, and a second of count more when its positions
// and both its tangent arrays are given.
DesignObject* BuildOutlineObject(const Vector3* positions, const Vector3* secondPositions,
                                 const Vector3* incoming, const Vector3* outgoing,
                                 const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                 int32_t count, LayerRecord* layer, uint8_t useSettings,
                                 int16_t kind, uint8_t closed, uint8_t addToLayer);
// A closed Polygon (8) on the layer, with its winding sign, plane extents
// and ring distances.
DesignObject* BuildPolygonObject(const Vector3* positions, const Vector3* secondPositions,
                                 const Vector3* incoming, const Vector3* outgoing,
                                 const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                 int32_t count, LayerRecord* layer, uint8_t useSettings);
// An open Polyline (9) on the layer.
DesignObject* BuildPolylineObject(const Vector3* positions, const Vector3* secondPositions,
                                  const Vector3* incoming, const Vector3* outgoing,
                                  const Vector3* secondIncoming, const Vector3* secondOutgoing,
                                  int32_t count, LayerRecord* layer, uint8_t useSettings);

// Start a polyline with one point, add a point, or finish it (selected).
DesignObject* ExtendPolylineObject(DesignObject* object, float x, float y, float z,
                                   LayerRecord* layer, int16_t mode, uint8_t useSettings);
// The same; finishing smooths it by the smoothing mode (1, 2 smooth; 3
// smooths with x and z exchanged).
DesignObject* ExtendCurveObject(DesignObject* object, float x, float y, float z,
                                LayerRecord* layer, int16_t mode, uint8_t useSettings,
                                int16_t smoothing);

// A regular outline of sides corners whose last corner is the given one.
DesignObject* BuildMultigonObject(float centreX, float centreY, float cornerX, float cornerY,
                                  LayerRecord* layer, int16_t sides, uint8_t useSettings,
                                  float z);
// An open arc in the box of the two corners, from start + sweep back to
// start (degrees), in segments of at most largestSegment degrees, not put
// on a layer. Plane mode 2 lays it in x/z, 3 in z/y, others in x/y.
DesignObject* BuildArcObject(float x1, float y1, float x2, float y2, float startAngle,
                             float sweep, float z, int16_t planeMode, float largestSegment);
DesignObject* BuildQuarterArcObject(float x1, float y1, float x2, float y2, float startAngle,
                                    float sweep, float z, int16_t planeMode);
// An arc of quarter segments closed by a centre point, on the layer.
DesignObject* BuildPieObject(float x1, float y1, float x2, float y2, float startAngle,
                             float sweep, LayerRecord* layer, uint8_t useSettings);
DesignObject* BuildRectangleObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                                   uint8_t useSettings);
DesignObject* BuildOvalObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                              uint8_t useSettings);
DesignObject* BuildLineObject(float x1, float y1, float x2, float y2, LayerRecord* layer,
                              uint8_t useSettings);
