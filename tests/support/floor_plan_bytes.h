// Writes the body of a floor plan record (tag 700) byte by byte from the
// file layout, for the floor plan tests and the fuzz seeds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/exchange_bytes.h"

struct HandSlot {
    uint16_t color[3] = {1, 2, 3};
    int32_t material = 0;
    std::string materialName;  // written as -1, length, name when set
    int16_t paintNumber = -1;
    int16_t paintCategory = 0;
};

struct HandFinish {
    int32_t flags = 0;
    int16_t baseTag = 300;     // written when flags is 65536
    int32_t crownFlags = 0;
    int16_t crownTag = 300;
    HandSlot entries[5];
};

struct HandPiece {
    float position = 12;
    int16_t flags = 1;
    HandSlot side1;
    HandFinish finish1;
    HandSlot side2;
    HandFinish finish2;
};

struct HandWall {
    int32_t wallId = 1;
    float start[2] = {0, 0};
    float end[2] = {100, 0};
    HandSlot side1;
    HandFinish finish1;
    HandSlot side2;
    HandFinish finish2;
    std::vector<HandPiece> pieces;
};

struct HandArea {
    uint8_t inUse = 1;
    std::string name;
    int32_t nameLength = -2;  // -2 writes name.size()
    float thickness = 4;
    uint8_t autoFloor = 0;
    float floorThickness = 0.75f;
    HandSlot floorMaterial;
    uint8_t autoCeiling = 0;
    std::vector<int32_t> values;
    std::vector<int32_t> wallIds;
    std::vector<float> corners;  // x, y pairs
    std::vector<int32_t> pointIndexes;
    float group1[8] = {};  // six values, then the two angles
    int32_t group1Flags = 0;
    float group2[8] = {};
    int32_t group2Flags = 0;
};

struct HandGraph {
    std::vector<float> points;  // x, y pairs
    std::vector<HandWall> walls;
    int32_t linkCount = 0;
    std::vector<HandArea> outlines;
    std::vector<HandArea> rooms;
};

// The body as the host writes it for a file of the version (framing groups
// from 14100). A finish whose flags are 65536 gets its tag and a small
// element record of kind 13.
void AppendFloorPlan(ExchangeBytes& b, int32_t version, const HandGraph& g);
// A square room of four new points, corners (x, y) and (x + side, y + side).
HandArea SquareArea(HandGraph& g, float x, float y, float side, uint8_t inUse = 1);
