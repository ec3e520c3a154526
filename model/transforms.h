// Geometric operations on objects in the plane of the current view kind,
// the per-point drag previews of the image view, and the small 2D routines
// they share. Every operation changes only the two model coordinates that
// span the view plane and leaves the third alone.
#pragma once
#include <cstdint>

#include "model/design_object.h"

// The two model axes a view kind edits: u is the plane's horizontal axis,
// v its vertical one.
struct InPlaneAxes {
    float Vector3::*u;
    float Vector3::*v;
};

// Kind 1 x and y, kind 2 x and z, kind 3 z and y; false (and no change to
// the axes) for any other kind.
bool GetInPlaneAxes(int16_t viewKind, InPlaneAxes* axes);

// Argument record of the object-level operations; each reads only its own
// fields.
struct TransformRecord {
    Vector3 offset;           // MoveObject, OffsetObject
    Vector3 scale;            // ScaleObject
    float angle;              // radians; RotateObject, RotateWholeObject
    Vector3 reference;        // centre of scaling and rotation, anchor of a handle drag
    Vector3 handleStart;      // ResizeObject: handle where the drag started
    Vector3 handleNow;        // ResizeObject: handle now
};

// What the drag previews read.
struct DragState {
    Vector3 start;
    Vector3 current;
    Vector3 reference;
    float startAngle;         // radians
    float currentAngle;
    float totalAngle;         // read only by the revolve command
};

// Flags of the drag previews.
constexpr Vector3 kZeroVector = {0.0f, 0.0f, 0.0f};

constexpr uint32_t kPreviewSelectedOnly = 0x100;
constexpr uint32_t kPreviewConstrain = 0x200;

constexpr int16_t kFlipHorizontalCommand = 5363;
constexpr int16_t kFlipVerticalCommand = 5364;

// 2D routines; a null pointer makes a routine do nothing.
void OffsetPoint(float* u, float* v, float du, float dv);
float SubtractValues(float a, float b);   // b - a
void ScalePointAbout(float* u, float* v, float cu, float cv, float fu, float fv);
// (current - reference) / (start - reference); 1 when start equals reference.
float ComputeScaleFactor(float start, float current, float reference);
// Turns counter-clockwise as seen with v pointing down.
void RotatePointAbout(float* u, float* v, float cu, float cv, float angle);
// Both angles folded to at most pi, then second - first.
float AngleDifference(float first, float second);
// Shears the point so that the handle goes from start to current while the
// anchor stays.
void ResizePointByHandle(float startU, float startV, float currentU, float currentV, float* u,
                         float* v, float anchorU, float anchorV);

// Object-level operations; nothing without the object, the record or the
// current document's settings.
void MoveObject(DesignObject* object, const TransformRecord* record);
void OffsetObject(DesignObject* object, const TransformRecord* record);
void ScaleObject(DesignObject* object, const TransformRecord* record);
void ResizeObject(DesignObject* object, const TransformRecord* record);
void RotateObject(DesignObject* object, const TransformRecord* record);
void RotateWholeObject(DesignObject* object, const TransformRecord* record);
// 5363 mirrors horizontally, any other code vertically.
void FlipObject(DesignObject* object, int16_t command);

// The closing step of every object-level operation: bounds, model box,
// plane extents, ring distances and the faces stale flag.
void RenewObjectGeometry(DesignObject* object);

// Previews on a copy of a point while a drag runs.
void PreviewMovePoint(PointRecord* point, uint32_t flags, const DragState* state);
void PreviewScalePoint(PointRecord* point, uint32_t flags, const DragState* state);
void PreviewResizePoint(PointRecord* point, uint32_t flags, const DragState* state);
void PreviewRotatePoint(PointRecord* point, uint32_t flags, const DragState* state);
