// The wall fields the wall builders read, by their meaning: a wall point
// describes the segment that starts at it, and a door, window or other wall
// part carries its size and place in its opening block. Plan coordinates are
// a point's x and z, its height is y (drawing units).
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct OpeningBlock;

// SegmentFlags bits.
constexpr uint32_t kDoubleTopPlate = 0x1;
constexpr uint32_t kInsulationWall = 0x2;
constexpr uint32_t kWoodStuds = 0x4;
constexpr uint32_t kSteelStuds = 0x8;
constexpr uint32_t kPouredConcrete = 0x10;
constexpr uint32_t kConcreteBlock = 0x20;
constexpr uint32_t kFramingFoam = 0x40;
constexpr uint32_t kNotFramed = kPouredConcrete | kConcreteBlock | kFramingFoam;

constexpr uint32_t kLandscapeWallPlacement = 128;

float PlanX(const ElementPoint* p);
float PlanY(const ElementPoint* p);

int32_t TopShape(const ElementPoint* p);
uint32_t SegmentFlags(const ElementPoint* p);
int32_t WallId(const ElementPoint* p);
float StartHeight(const ElementPoint* p);
float EndHeight(const ElementPoint* p);
float PeakHeight(const ElementPoint* p);
float Pitch1(const ElementPoint* p);
float Pitch2(const ElementPoint* p);
float BaseOffset(const ElementPoint* p);

float WallThickness(const DesignElement* wall);
float WallStudSpacing(const DesignElement* wall);
float WallExtraHeight(const DesignElement* wall);

// The next point of a segment's end: the first point after the last of a
// closed wall, null after the last of an open one.
ElementPoint* SegmentEnd(const DesignElement* wall, const ElementPoint* p);

// The opening block of a wall part, or null.
OpeningBlock* PartOpening(const DesignElement* part);
int16_t OpeningKind(const OpeningBlock* o);
int16_t OpeningStyle(const OpeningBlock* o);
ElementPoint* OpeningWallPoint(const OpeningBlock* o);
float OpeningPosition(const OpeningBlock* o);
float OpeningWidth(const OpeningBlock* o);
float OpeningHeight(const OpeningBlock* o);
float OpeningElevation(const OpeningBlock* o);
float OpeningTrimWidth(const OpeningBlock* o);
