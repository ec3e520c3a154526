// Where the cabinet records sit in the blocks the exchange reader keeps, and
// the cabinet rows that library, island and wall cabinets share.
//
// A library cabinet (kind 1000, sub-type 136) carries the group block of
// record 306 (158 bytes) as its attachment; its cabinet record is the block's
// start, little-endian: cabinet type u32 at 0, then f32 width 4, base height
// 8, depth 12, top height 16, top depth 20, added height 24, and the appliance
// code i16 at 28.
//
// Islands, outdoor kitchens and wall cabinets (kinds 211, 213) carry the
// kitchen block; of its values, the first is the cabinet type, the second
// (read as a short) the appliance code, and the third to eighth hold the
// floats width, base height, depth, added height, top height, top depth.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateSettings;

constexpr int kCabinetBlockTypeAt = 0;
constexpr int kCabinetBlockWidthAt = 4;
constexpr int kCabinetBlockBaseHeightAt = 8;
constexpr int kCabinetBlockDepthAt = 12;
constexpr int kCabinetBlockTopHeightAt = 16;
constexpr int kCabinetBlockTopDepthAt = 20;
constexpr int kCabinetBlockAddedHeightAt = 24;
constexpr int kCabinetBlockApplianceAt = 28;

constexpr int kKitchenTypeValue = 0;
constexpr int kKitchenApplianceValue = 1;
constexpr int kKitchenWidthValue = 2;
constexpr int kKitchenBaseHeightValue = 3;
constexpr int kKitchenDepthValue = 4;
constexpr int kKitchenAddedHeightValue = 5;
constexpr int kKitchenTopHeightValue = 6;
constexpr int kKitchenTopDepthValue = 7;

struct CabinetRecord {
    int32_t type;
    float width;
    float baseHeight;
    float depth;
    float topHeight;
    float topDepth;
    float addedHeight;
    int16_t appliance;
};

// False when the element carries no such record.
bool ReadLibraryCabinet(const DesignElement* element, CabinetRecord* cabinet);
bool ReadKitchenCabinet(const DesignElement* element, CabinetRecord* cabinet);

// Adds 1 to the Cabinet Schedule row "<text> - W:<width>, H:<height>,
// D:<depth>" (text translated here), merged by name alone; a new row takes
// the description (translated).
void AddCabinetRow(const char* text, float width, double height, float depth, const char* description,
                   const EstimateSettings* settings);

// The cabinet text of a library or wall cabinet by type and appliance; null
// for a type that adds nothing. Wall cabinets know the bookshelf (4019) but
// not the island cabinet (4004).
const char* CabinetText(int32_t type, int16_t appliance, bool onWall);
