#pragma once
// Colour conversions and the flat shading of face colours.

#include <cstdint>

#include "base/rgb16.h"

// Hue 0..65535 for 0..360 degrees (0xFFFF for a grey), saturation and value 0..65535.
struct Hsv16 {
    uint16_t hue;
    uint16_t saturation;
    uint16_t value;
};

// Degrees between the light and the x, y and z axes; constants of the program.
extern const float LightAngles[3];
// Cosines of LightAngles (not normalised), set by UpdateLightDirection.
extern float LightDirection[3];
// The hue that the float HSV routines give a colour without hue.
constexpr float UndefinedHue = 500.0f;

void UpdateLightDirection();
// Scales one channel for a face with normal (nx, ny, nz); never brightens it.
void ShadeColorComponent(float nx, float ny, float nz, int32_t* component);

void ConvertRgbToHsv(const Rgb16* rgb, Hsv16* hsv);
void ConvertHsvToRgb(const Hsv16* hsv, Rgb16* rgb);
uint16_t MinimumChannel(const Rgb16* rgb);
uint16_t MaximumChannel(const Rgb16* rgb);

void ConvertRgbToGrey(const Rgb16* rgb, Rgb16* result);
// Channels 0..1; the hue in degrees, UndefinedHue for a grey.
void ConvertRgbToHsvFloat(float r, float g, float b, float* hue, float* saturation, float* value);
void ConvertHsvToRgbFloat(float* r, float* g, float* b, float hue, float saturation, float value);
// colour: red in bits 16..23, green 8..15, blue 0..7. Results 0..1.
void ConvertRgbToHsl(uint32_t colour, float* hue, float* lightness, float* saturation);
// Returns a COLORREF (red in bits 0..7, green 8..15, blue 16..23).
uint32_t ConvertHslToRgb(float hue, float lightness, float saturation);
float HueToChannel(float m1, float m2, float h);
