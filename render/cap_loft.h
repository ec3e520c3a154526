// Flat caps spanning a ring of an outline and loft faces between two
// consecutive rings, built into CurrentFace.
#pragma once
#include <cstdint>

#include "base/rgb16.h"

struct DesignObject;
struct PointRecord;
struct Vector3;

// Model-view colours.
constexpr Rgb16 kModelWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr Rgb16 kModelBlueGrey = {0xD8D8, 0xE4E4, 0xF0F0};
constexpr Rgb16 kModelGrey = {0xC0C0, 0xC0C0, 0xC0C0};

// Sub-quads along the ring of a curved loft segment; more while a frame or a
// view drag is drawn.
constexpr int32_t kCurvedLoftSteps = 3;
constexpr int32_t kCurvedLoftStepsWhileDrawing = 8;

// One polygon over count points from first; the normal (not the vertex
// order) is reversed when asked.
void BuildCapFace(const PointRecord* first, int32_t count, bool reversed, DesignObject* object);
// The side of one segment: one quad into CurrentFace when straight; faces of
// their own, appended here, when curved.
void BuildLoftSegmentFaces(const PointRecord* prevK, const PointRecord* prevK1,
                           const PointRecord* curK, const PointRecord* curK1,
                           DesignObject* object);
// One four-corner polygon with texture coordinates along the ring.
void AddLoftQuad(const Vector3 corners[4], float ringLengthA, float ringLengthB,
                 DesignObject* object, float dA, float dB, float dC, float dD);
