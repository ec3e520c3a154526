#pragma once
// The view camera of the image view and the routines that carry a model point into view
// coordinates (x right, y down, depth z toward the eye) and back. Everything that
// projects reads the cached sines and cosines, so SetUpViewCamera must run after the
// angles change.

#include <cstdint>

#include "base/space_geometry.h"
#include "model/design_object.h"

// A x + B y + C z = D.
struct PlaneEquation {
    float a;
    float b;
    float c;
    float d;
};

extern float ViewTilt;              // degrees; 90 looks straight down
extern float ViewHeading;           // degrees; 0 front, 90 right
extern Vector3 ViewOrigin;          // zoomed model units, subtracted before the rotation
extern uint8_t PerspectiveOn;
extern float PerspectiveDistance;   // eye distance, view units
extern float PerspectiveScale;      // points and origin are scaled by it in perspective
extern float ViewCosTilt;
extern float ViewSinTilt;
extern float ViewCosHeading;
extern float ViewSinHeading;
extern PlaneEquation PicturePlane;  // reference plane of the view kind, view coordinates

void ApplyViewRotation(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                       float sinHeading, float originX, float originY, float originZ);
void RotateIntoView(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                    float sinHeading, float originX, float originY, float originZ, uint8_t zoomFirst);
// The exact inverse of ApplyViewRotation; the zoom stays applied.
void RotateFromView(float* x, float* y, float* z, float cosTilt, float sinTilt, float cosHeading,
                    float sinHeading, float originX, float originY, float originZ);
void ProjectSegmentToView(float* x1, float* y1, float* z1, float* x2, float* y2, float* z2,
                          uint8_t perspective);
void ApplyPerspective(float* x, float* y, float* z, float distance, float offsetX, float offsetY,
                      float offsetZ);
void RemovePerspective(float* x, float* y, float* z, float distance, float offsetX, float offsetY,
                       float offsetZ);


void SetUpViewCamera(float tilt, float heading, float* cosTilt, float* sinTilt, float* cosHeading,
                     float* sinHeading, uint8_t perspective);
// View depth at which (x, y) meets the current view kind's plane at a model level.
float ComputeDepthOnPlane(float x, float y, float level);
