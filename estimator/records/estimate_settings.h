#include "base/host_blocks.h"
// The estimate's settings: one block of bytes that estimate documents store
// raw, so its layout is a file format. Values are reached by byte position,
// little-endian; the first part follows the design settings block of the
// shared framework.
#pragma once
#include <cstdint>

constexpr int kEstimateSettingsSize = 3952;

struct EstimateSettings {
    uint8_t bytes[kEstimateSettingsSize];
};

// Positions the estimator itself reads.
constexpr int kViewKindAt = 22;
constexpr int kDesignExtentsAt = 60;        // four f32
constexpr int kPrimaryOptionCodeAt = 96;
constexpr int kToggleOptionCodeAt = 106;
constexpr int kMeasureFormatAt = 138;
constexpr int kDrawingScaleAt = 144;
constexpr int kLengthUnitAt = 148;          // two i16
constexpr int kCurveStepCountAt = 162;
constexpr int kZoomFactorAt = 172;
constexpr int kUnitSystemAt = 342;
constexpr int kDefaultElementSizeAt = 788;
constexpr int kDefaultFramingSpacingAt = 1386;
constexpr int kDefaultElementOffsetAt = 1494;
constexpr int kElementCounterAt = 1656;
constexpr int kPointCounterAt = 1660;
constexpr int kSettingsFontAt = 1664;       // a 60-byte LOGFONT
constexpr int kImperialFormatAt = 3506;
constexpr int kMetricFormatAt = 3508;
constexpr int kAngleFormatAt = 3510;

// A font as the exchange file and the LOGFONT block lay it out.
constexpr int kFontHeightAt = 0;
constexpr int kFontWeightAt = 16;
constexpr int kFontItalicAt = 20;
constexpr int kFontUnderlineAt = 21;
constexpr int kFontPitchAt = 27;
constexpr int kFontFaceAt = 28;
constexpr int kFontFaceSize = 32;

int16_t SettingsShort(const EstimateSettings* s, int at);
int32_t SettingsLong(const EstimateSettings* s, int at);
float SettingsFloat(const EstimateSettings* s, int at);
uint8_t SettingsByte(const EstimateSettings* s, int at);
void SetSettingsShort(EstimateSettings* s, int at, int16_t value);
void SetSettingsLong(EstimateSettings* s, int at, int32_t value);
void SetSettingsFloat(EstimateSettings* s, int at, float value);
void SetSettingsByte(EstimateSettings* s, int at, uint8_t value);
// count raw bytes at a position.
void SetSettingsBytes(EstimateSettings* s, int at, const void* data, int count);

// A new record with its defaults (std::calloc), or null when memory runs out.
EstimateSettings* AllocateEstimateSettings();
void FreeEstimateSettings(EstimateSettings* settings);
void SetEstimateSettingsDefaults(EstimateSettings* settings);
