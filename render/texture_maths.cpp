/*
 * Computes pixels and texture coordinates for paint textures without calling GL. The pixel
 * functions work on tightly packed rows, three or four bytes to a pixel. For coordinates,
 * MakeMaterialMapping gathers an object's settings once and MaterialTexCoord then applies them to
 * each vertex.
 */
#include "render/texture_maths.h"

#include <cmath>
#include <cstdlib>

#include "base/math_wrappers.h"
#include "model/transforms.h"

namespace {

constexpr float kReferenceSpan = 900.0f;
constexpr float kHalfSpan = kReferenceSpan / 2.0f;

uint8_t AlphaByte(float alpha)
{
    return static_cast<uint8_t>(static_cast<int32_t>(alpha * 255.0f));
}

uint8_t TintChannel(uint16_t low, uint16_t high, float h)
{
    // Mixes in 16 bits and divides by 257 to return to a byte: halfway from 0 to 65535 is 32767,
    // which gives 127.
    const auto value =
        static_cast<uint16_t>(static_cast<int32_t>(low + (static_cast<float>(high) - low) * h));
    return static_cast<uint8_t>(value / 257);
}

} // namespace

uint32_t PictureGlName(int32_t pictureId)
{
    // The upper test keeps the addition below from overflowing. Picture 5 gets the name 14005.
    if (pictureId <= 0 || pictureId > INT32_MAX - kMaterialIdLimit)
        return 0;
    return static_cast<uint32_t>(pictureId + kMaterialIdLimit);
}

int32_t PowerOfTwoTextureSize(int32_t n)
{
    int32_t size = 32;
    while (size < n && size < 1024)
        size *= 2;
    return size;
}

uint8_t* ConvertRgbToRgba(const uint8_t* rgb, float alpha, int32_t width, int32_t height)
{
    if (!rgb || width < 1 || height < 1)
        return nullptr;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* rgba = static_cast<uint8_t*>(std::malloc(count * 4));
    if (!rgba)
        return nullptr;
    const uint8_t a = AlphaByte(alpha);
    for (size_t i = 0; i < count; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = a;
    }
    return rgba;
}

void SetAlphaOfBlack(uint8_t* rgba, float alpha, int32_t width, int32_t height)
{
    if (!rgba || width < 1 || height < 1)
        return;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const uint8_t a = AlphaByte(alpha);
    // Only pure black changes; a pixel with any colour in it keeps the alpha it had.
    for (uint8_t* p = rgba; p < rgba + count * 4; p += 4)
        if (p[0] == 0 && p[1] == 0 && p[2] == 0)
            p[3] = a;
}

void TintTextureByLuminance(uint8_t* rgb, int64_t pixelCount, Rgb16 low, Rgb16 high)
{
    if (!rgb)
        return;
    for (int64_t i = 0; i < pixelCount; ++i) {
        uint8_t* p = rgb + i * 3;
        float l = 0.30f * p[0] + 0.59f * p[1] + 0.11f * p[2];
        // The brightness constant 2.0 lifts every texel 80 % toward white.
        l += (255.0f - l) * (1.0f - (2.5f - 2.0f) / 2.5f);
        const float h = l / 255.0f;
        p[0] = TintChannel(low.red, high.red, h);
        p[1] = TintChannel(low.green, high.green, h);
        p[2] = TintChannel(low.blue, high.blue, h);
    }
}

MaterialMapping MakeMaterialMapping(float minX, float maxX, float minZ, float maxZ, float offsetX,
                                    float offsetY, float angleDegrees, float perspective,
                                    int16_t scaleX, int16_t scaleY, bool swapAxes)
{
    // A percentage of 0 would divide by zero.
    const auto factor = [](int16_t percent) {
        return static_cast<float>(percent < 1 ? 1 : percent) / 100.0f;
    };
    return MaterialMapping{(minX + maxX) / 2.0f, (minZ + maxZ) / 2.0f, offsetX, offsetY,
                           angleDegrees * kPiFloat / 180.0f, perspective, factor(scaleX),
                           factor(scaleY), swapAxes};
}

void MaterialTexCoord(const MaterialMapping& m, float x, float z, float coord[4])
{
    float u = x - m.centreX;
    // z is turned round so that v grows against it. The rotation is about the centre and comes
    // before the offset, so the offset is not rotated.
    float v = -(z - m.centreZ);
    RotatePointAbout(&u, &v, 0.0f, 0.0f, m.angle);
    u += m.offsetX;
    v += m.offsetY;
    const float p = m.perspective;
    // f runs from 0 at v = -450 to 1 at v = 450, and q from p to 1 with it. With p at 2 the middle
    // has q 1.5; with p at 1, q is 1 everywhere and the mapping is flat.
    const float f = (kReferenceSpan - (kHalfSpan - v)) / kReferenceSpan;
    const float q = p - (p - 1.0f) * f;
    const float s = u / (kHalfSpan * p) * p * p;
    const float r = v / kHalfSpan * p;
    // The scales stay with the output axes when the axes are swapped. A larger scale gives smaller
    // coordinates, so the texture looks larger.
    coord[0] = m.swapAxes ? r / m.scaleX : s / m.scaleX;
    coord[1] = m.swapAxes ? s / m.scaleY : r / m.scaleY;
    coord[2] = 0.0f;
    coord[3] = q;
}
