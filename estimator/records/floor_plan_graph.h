// A floor's plan graph: plan points, wall segments with the materials and
// finishes of their sides, outline records and rooms. Lengths and
// coordinates are drawing units, areas square feet, thicknesses inches.
// Everything is allocated zero-filled and owned by the graph, the graph by
// its floor.
#pragma once
#include <cstdint>

#include "base/rgb16.h"

struct DesignElement;
struct EstimateFloor;

struct MaterialSlot {
    int32_t material;
    Rgb16 color;
    int16_t paintNumber;
    int16_t paintCategory;
};

struct PlanPoint {
    float x;
    float y;
};

// Trim and paneling of one side: entries base trim, crown mold, a third,
// library paneling, wainscoting.
constexpr int32_t kCustomProfileFlags = 65536;
struct WallSideFinish {
    int32_t finishFlags;
    int32_t crownFlags;
    DesignElement* baseProfile;   // owned, on no floor
    DesignElement* crownProfile;  // owned, on no floor
    MaterialSlot entries[5];
};

struct FloorPlanWallPiece {
    int32_t firstValue;
    float position;  // along the wall from its start
    int16_t flags;   // 0x1 a side-1 section starts, 0x2 a side-2 section ends
    int32_t valueA;
    float floatsA[2];
    int32_t valueB;
    float floatsB[2];
    MaterialSlot side1Material;
    WallSideFinish* side1Finish;
    MaterialSlot side2Material;
    WallSideFinish* side2Finish;
};

struct FloorPlanWall {
    int32_t firstValue;
    MaterialSlot slots[3];
    MaterialSlot side1Material;
    WallSideFinish* side1Finish;
    MaterialSlot side2Material;
    WallSideFinish* side2Finish;
    int32_t wallId;
    float value;
    float startX;
    float startY;
    float endX;
    float endY;
    int32_t values[2];
    int32_t pieceCount;
    FloorPlanWallPiece* pieces;
    int32_t tailValues[3];
};

struct FloorPlanLink {
    int32_t values[4];
};

// Framing values of an area: six values, then the two angles (joist and
// flooring angle for group 2, whose flags carry 0x10 slab room, bit 11 rim
// joists, bit 21 joists, bit 23 automatic floor).
struct FramingGroup {
    int32_t flags;
    float values[8];
};

// Outline records and rooms alike.
struct FloorPlanRoom {
    uint8_t inUse;
    int32_t parent;  // index into the rooms, -1 for none
    uint8_t bytesA[3];
    char* name;      // owned, may be null
    uint8_t bytesB[3];
    float floatsA[2];
    MaterialSlot slots[4];
    float thickness;
    float valueA;
    uint8_t autoFloor;
    float floorThickness;
    float valueB;
    MaterialSlot floorMaterial;
    MaterialSlot slotF;
    uint8_t autoCeiling;
    MaterialSlot ceilingMaterial;
    int32_t valueCount;
    int32_t* values;
    int32_t wallIdCount;
    int32_t* wallIds;
    int32_t cornerCount;
    PlanPoint* corners;
    int32_t pointIndexCount;
    int32_t* pointIndexes;  // into the graph's points, in order
    FramingGroup group1;
    FramingGroup group2;
    float area;
    float netArea;  // outline records only
};

struct FloorPlanGraph {
    int32_t pointCount;
    PlanPoint* points;
    int32_t wallCount;
    FloorPlanWall* walls;
    int32_t linkCount;
    FloorPlanLink* links;
    int32_t outlineCount;
    FloorPlanRoom* outlines;
    int32_t roomCount;
    FloorPlanRoom* rooms;
    EstimateFloor* floor;
    // The record's body as read and the version of its file, kept so that an
    // estimate document can carry the graph; null when the reader had no
    // loaded bytes to copy.
    uint8_t* body;
    uint32_t bodySize;
    int32_t bodyVersion;
};

// Files from this version on carry the framing groups of every area.
constexpr int32_t kFramingGroupsVersion = 14100;

// Frees the graph with everything it owns; nothing for null.
void FreeFloorPlanGraph(FloorPlanGraph* graph);
