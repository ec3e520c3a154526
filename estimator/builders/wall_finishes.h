// Heights and profile sizes of the trim and lower-wall finishes of a wall
// side, shared by the trim, paneling and wall covering builders.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateSettings;
struct MaterialSlot;

constexpr int32_t kBaseTrimBits = 0x1 | 0x2;
constexpr int32_t kPanelingBit = 0x4;
constexpr int32_t kWainscotingBit = 0x800;

// Inches of base trim or crown mold by its size bits (0x8, 0x10, 0x20, 0x40).
float TrimHeight(int32_t flags, const EstimateSettings* settings);
// Inches of paneling or wainscoting by the four height bits from `first`
// (0x80 for paneling, 0x1000 for wainscoting).
float LowerWallHeight(int32_t flags, int32_t first, const EstimateSettings* settings);
// The plan box extents of a custom profile, drawing units; false without one.
bool ProfileExtents(const DesignElement* profile, float* alongX, float* alongY);

// "<height><text><material name>)" merged with quantity into schedule.
void MergeSizedFinishRow(int16_t schedule, float heightInches, const char* text, const MaterialSlot& material,
                         float quantity, uint32_t itemCode, const char* description,
                         const EstimateSettings* settings);
