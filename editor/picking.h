// What lies under a click in the image view: objects, their points and
// outline segments, the corners of a selected object's box and the handles
// of a material frame.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;
struct PointRecord;

struct PickResult {
    uint8_t hit;
    int32_t clickX;               // logical view units
    int32_t clickY;
    int16_t shiftState;           // negative while SHIFT is down
    uint8_t pointHit;
    uint8_t segmentHit;
    uint8_t insideHit;
    uint8_t boxHandleHit;
    int16_t boxHandle;            // 1 to 8
    PointRecord* firstPoint;
    PointRecord* secondPoint;
    float pieceStartX, pieceStartY, pieceStartZ;   // the flattened piece hit, view units
    float pieceEndX, pieceEndY, pieceEndZ;
    float startParameter;
    float endParameter;
    DesignObject* object;
    float hitX, hitY, hitZ;
    int32_t materialHandle;       // 1 to 5, 0 for none
};

// Which hit per layer a pick returns: 2 reaches the object beneath.
extern int16_t PickOrdinal;

// Clears what a pick found; the click point and shift state stay.
void ClearPickHits(PickResult* pick);
// Walks the layers from the last; fills the pick (click point and shift
// state set by the caller) and returns its hit flag. With a kind list only
// objects of those kinds are hit; with selectedOnly only selected ones.
uint8_t FindObjectAtPoint(LayerRecord* firstLayer, PickResult* pick, uint8_t selectedOnly,
                          const int16_t* kinds, int16_t kindCount);
bool PickOnLayer(LayerRecord* layer, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                 int16_t kindCount);
bool PickObject(DesignObject* object, PickResult* pick, uint8_t selectedOnly, const int16_t* kinds,
                int16_t kindCount);
bool PickOutline(DesignObject* object, PickResult* pick);
bool PickSegment(DesignObject* object, PointRecord* first, PointRecord* second, PickResult* pick,
                 int16_t inset);
bool HitTestSegment(const PointRecord* first, const PointRecord* second, PickResult* pick,
                    int16_t inset);
bool IsNearPoint(const PointRecord* point, const PickResult* pick, int16_t inset);
// A Material object shows its frame while its frame's plane code is set
// (the outline's plane extents set it, a new object has plane 2).
bool ShowsMaterialFrame(const DesignObject* object);
bool PickMaterialFrameHandle(DesignObject* object, PickResult* pick);

// How an outline of count points walks its rings. A ring count read from a
// file may be 0, negative or not divide the count: fewer than two rings, or
// rings of fewer than two points, walk as one ring, and rings x perRing never
// exceeds count.
void GetOutlineRings(const DesignObject* object, int32_t count, int32_t* rings, int32_t* perRing);

// The settings' pick tolerance in view units, at least 2.
int16_t PickTolerance();
// A model point carried into the view (zoom, rotation, perspective when on),
// within +-32767 and cut to whole units; a non-finite value goes to the edge.
void ProjectToViewUnits(float x, float y, float z, int32_t* vx, int32_t* vy);
