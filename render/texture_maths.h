// The pixel and texture-coordinate maths of the paint textures, apart from
// the GL calls that use them.
#pragma once
#include <cstdint>

#include "base/rgb16.h"

// Material ids of the host's texture library run 1 to 13999; photographs get
// texture names above them, so a picture id never names a material texture.
constexpr int32_t kMaterialIdLimit = 14000;
// The GL texture name of a stored picture id (ids below 1 have none).
uint32_t PictureGlName(int32_t pictureId);

// 32 up to 32, then the next power of two, at most 1024.
int32_t PowerOfTwoTextureSize(int32_t n);
// A new std::malloc'd RGBA block, every alpha trunc(alpha x 255); null for
// no pixels, a side below 1 or no memory.
uint8_t* ConvertRgbToRgba(const uint8_t* rgb, float alpha, int32_t width, int32_t height);
void SetAlphaOfBlack(uint8_t* rgba, float alpha, int32_t width, int32_t height);
// Recolours pixelCount RGB pixels in place between the drawing colour (low)
// and the fill background colour (high) by their brightness.
void TintTextureByLuminance(uint8_t* rgb, int64_t pixelCount, Rgb16 low, Rgb16 high);

// A material's mapping about the object's centre, for one vertex.
struct MaterialMapping {
    float centreX;
    float centreZ;
    float offsetX;
    float offsetY;
    float angle;          // radians
    float perspective;    // P
    float scaleX;         // percentage / 100
    float scaleY;
    bool swapAxes;
};
// Scale percentages below 1 count as 1.
MaterialMapping MakeMaterialMapping(float minX, float maxX, float minZ, float maxZ, float offsetX,
                                    float offsetY, float angleDegrees, float perspective,
                                    int16_t scaleX, int16_t scaleY, bool swapAxes);
// The homogeneous texture coordinate (s, t, 0, q) of the vertex (x, z).
void MaterialTexCoord(const MaterialMapping& m, float x, float z, float coord[4]);
