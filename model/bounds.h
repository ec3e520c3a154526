// Bounds passes over objects and layers: the 2D view box of what the view
// shows and the 3D model box, for all points or only the selected ones.
//
// Every pass widens the box it is given. Callers start from the empty box
// (EmptyViewBounds, EmptyModelBox); a box that no point reached comes back
// still empty. Flags are bytes: with selectedOnly only selected points or
// objects count; with pointsOnly the points are added and curves are not
// followed.
#pragma once
#include <cstdint>

#include "model/design_object.h"

struct LayerRecord;

constexpr float kEmptyBoxLow = 32000.0f;
constexpr float kEmptyBoxHigh = -32000.0f;

ViewBounds EmptyViewBounds();
ModelBox EmptyModelBox();
bool IsEmptyViewBounds(const ViewBounds& box);
bool IsEmptyModelBox(const ModelBox& box);

void AddPointToViewBox(float x, float y, float z, ViewBounds* box);
void AddPointToModelBox(float x, float y, float z, ModelBox* box);
// The segment from p0 to p1; with widen set and a non-zero inset every
// sample is added twice, moved by the inset both ways.
void AccumulateCurveBounds(const PointRecord* p0, const PointRecord* p1, ViewBounds* box,
                           uint8_t widen, int16_t insetH, int16_t insetV);
void AccumulateCurveBox(const PointRecord* p0, const PointRecord* p1, ModelBox* box);

// A wall counts by its outline object.
void AccumulateObjectBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                            uint8_t pointsOnly, uint8_t widenByPen);
void AccumulateOutlineBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                             uint8_t pointsOnly, uint8_t widenByPen);
void AccumulateObjectBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                         uint8_t pointsOnly);
void AccumulateOutlineBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                          uint8_t pointsOnly);

// Projected corners of the cached model boxes of every visible layer's
// objects from the given layer on. The fourth argument is not read.
void AccumulateLayersCachedBounds(const LayerRecord* firstLayer, uint8_t selectedOnly,
                                  ViewBounds* box, uint8_t unused, uint8_t widenByPen);
void AccumulateLayerCachedBounds(const LayerRecord* layer, uint8_t selectedOnly, ViewBounds* box,
                                 uint8_t unused, uint8_t widenByPen);
void AccumulateCachedBounds(const DesignObject* object, uint8_t selectedOnly, ViewBounds* box,
                            uint8_t unused, uint8_t widenByPen);

void AccumulateLayersBox(const LayerRecord* firstLayer, uint8_t selectedOnly, ModelBox* box,
                         uint8_t pointsOnly);
void AccumulateLayerBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                        uint8_t pointsOnly);

// Walls count by their outline object, roofs (14) and roof panels (57) by
// the parts chained from their attachment.
void AccumulateLayersPartBox(const LayerRecord* firstLayer, uint8_t selectedOnly, ModelBox* box,
                             uint8_t pointsOnly);
void AccumulateLayerPartBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                            uint8_t pointsOnly);
void AccumulateObjectPartBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                             uint8_t pointsOnly);

// The eight corners of every (selected) object's cached model box.
void AccumulateLayersCornerBox(const LayerRecord* firstLayer, uint8_t selectedOnly,
                               ModelBox* box, uint8_t unused);
void AccumulateLayerCornerBox(const LayerRecord* layer, uint8_t selectedOnly, ModelBox* box,
                              uint8_t unused);
void AccumulateObjectCornerBox(const DesignObject* object, uint8_t selectedOnly, ModelBox* box,
                               uint8_t unused);

// The view box of the (selected) objects of every visible layer from the
// given one on, as AccumulateObjectBounds widens it; nothing without a
// current document with settings.
void CollectLayersBounds(const LayerRecord* firstLayer, uint8_t selectedOnly, ViewBounds* box,
                         uint8_t pointsOnly, uint8_t widenByPen);
void CollectLayerBounds(const LayerRecord* layer, uint8_t selectedOnly, ViewBounds* box,
                        uint8_t pointsOnly, uint8_t widenByPen);
