/*
 * Converts colours between RGB, HSV, HSL and grey, and darkens face colours by their angle to the
 * light. The integer and float HSV routines share HueSectorValue on the way in and PickSector on
 * the way out, while HSL has its own path through HueToChannel. ShadeColorComponent reads
 * LightDirection, which is all zero until UpdateLightDirection has run; shading before that turns
 * positive channels to 0.
 */
#include "model/colour_math.h"

#include <algorithm>
#include <cmath>

#include "base/math_wrappers.h"

namespace {

constexpr double HueUnitsPerDegree = 182.04166666666666; // 65535 / 360
constexpr double DegreesPerHueUnit = 0.005493247882810712; // 360 / 65535

// The half added before truncating rounds to the nearest step: 0.5 gives 32768 and 1.0 gives
// 65535.
uint16_t ChannelFromFraction(double x) { return static_cast<uint16_t>(TruncateToInt32(x * 65535.0 + 0.5)); }

// An 8-bit channel of a 0..1 value: the whole part of x 255, its low byte kept.
uint32_t ByteChannel(float x) { return static_cast<uint32_t>(TruncateToInt32(x * 255.0f)) & 0xFF; }

// The six hue sectors shared by the integer and the float conversion.
template <typename T>
void PickSector(int sector, T v, T p, T q, T t, T* r, T* g, T* b)
{
    // v is the largest channel and p the smallest; t climbs and q falls between them across a
    // sector. The default takes sector 5 and also anything outside 0..4.
    switch (sector) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

// Hue in sixths (before the factor 60) by the largest channel, red first.
template <typename T>
double HueSectorValue(T r, T g, T b, T max, double delta)
{
    // How far each channel lies below the largest, as a share of the spread. The spread must not
    // be 0, so callers return early for greys. For 200, 100, 50 the shares are 0, 0.667 and 1,
    // giving 0.333, or 20 degrees. Reds with more blue than green come out negative, and callers
    // add 360.
    const double rc = (max - r) / delta;
    const double gc = (max - g) / delta;
    const double bc = (max - b) / delta;
    if (r == max)
        return bc - gc;
    if (g == max)
        return 2.0 + rc - bc;
    return 4.0 + gc - rc;
}

} // namespace

const float LightAngles[3] = {90.0f, 150.0f, 0.0f};
float LightDirection[3] = {0.0f, 0.0f, 0.0f};

void UpdateLightDirection()
{
    for (int i = 0; i < 3; ++i)
        LightDirection[i] = Cosine(static_cast<float>(LightAngles[i] * kRadiansPerDegree));
}

void ShadeColorComponent(float nx, float ny, float nz, int32_t* component)
{
    if (!component)
        return;
    const float length = SquareRoot(nx * nx + ny * ny + nz * nz);
    // A zero normal has no direction to shade by, nor has one of NaN or
    // infinite parts.
    if (length == 0.0f)
        return;
    // Dividing by the length makes the normal a unit vector; the absolute value gives a face and
    // its reverse side the same shade.
    const float s = AbsoluteValue(nx / length * LightDirection[0] + ny / length * LightDirection[1] +
                                  nz / length * LightDirection[2]);
    if (!std::isfinite(s))
        return;
    const int32_t c = *component;
    // The light vector is about (0, -0.866, 1), longer than 1, so s can exceed 1; taking the
    // smaller of old and new keeps the channel from brightening. A normal along y turns 200 into
    // 173.
    const int32_t v = TruncateToInt32(static_cast<float>(c) * s + 0.5f);
    *component = std::min(c, v);
}

uint16_t MinimumChannel(const Rgb16* rgb)
{
    return rgb ? std::min({rgb->red, rgb->green, rgb->blue}) : 0;
}

uint16_t MaximumChannel(const Rgb16* rgb)
{
    return rgb ? std::max({rgb->red, rgb->green, rgb->blue}) : 0;
}

void ConvertRgbToHsv(const Rgb16* rgb, Hsv16* hsv)
{
    if (!rgb || !hsv)
        return;
    const uint16_t max = MaximumChannel(rgb);
    const uint16_t min = MinimumChannel(rgb);
    const uint16_t delta = static_cast<uint16_t>(max - min);
    hsv->value = max;
    hsv->saturation = max == 0 ? 0 : ChannelFromFraction(static_cast<double>(delta) / max);
    // Saturation is 0 just when the channels are equal, since even a spread of 1 in 65535 rounds
    // to 1. Returning here keeps a zero spread out of the hue division.
    if (hsv->saturation == 0) {
        hsv->hue = 0xFFFF;
        return;
    }
    const int32_t r = rgb->red, g = rgb->green, b = rgb->blue;
    double h = HueSectorValue<int32_t>(r, g, b, max, delta) * 60.0;
    if (h < 0.0)
        h += 360.0;
    // Pure green has sector value 2, so 120 degrees, stored as 21845.
    hsv->hue = static_cast<uint16_t>(TruncateToInt32(h * HueUnitsPerDegree + 0.5));
}

void ConvertHsvToRgb(const Hsv16* hsv, Rgb16* rgb)
{
    if (!hsv || !rgb)
        return;
    const uint16_t value = hsv->value;
    // Greys are told by their saturation, so the hue mark 0xFFFF is not looked at.
    if (hsv->saturation == 0) {
        rgb->red = rgb->green = rgb->blue = value;
        return;
    }
    // The hue is taken in whole degrees.
    int32_t degrees = TruncateToInt32(hsv->hue * DegreesPerHueUnit + 0.5);
    // Hues in the last half degree round up to 360. Left so, they would make sector 6, fall into
    // PickSector's default and turn red into magenta.
    if (degrees == 360)
        degrees = 0;
    const double f = degrees / 60.0;
    const int sector = TruncateToInt32(f);
    const double fr = f - sector;
    const double s = hsv->saturation / 65535.0;
    const double v = value / 65535.0;
    const uint16_t p = ChannelFromFraction(v * (1.0 - s));
    const uint16_t q = ChannelFromFraction(v * (1.0 - s * fr));
    const uint16_t t = ChannelFromFraction(v * (1.0 - s * (1.0 - fr)));
    // Hue 21845 is 120 degrees, sector 2 with fr 0; at full saturation p and t are 0 and only
    // green remains.
    PickSector<uint16_t>(sector, value, p, q, t, &rgb->red, &rgb->green, &rgb->blue);
}

void ConvertRgbToGrey(const Rgb16* rgb, Rgb16* result)
{
    if (!rgb || !result)
        return;
    // The fraction is dropped: pure green 65535 gives 38665. The sum is complete before anything
    // is stored, so result may be the same record as rgb.
    const auto grey = static_cast<uint16_t>(0.3 * rgb->red + 0.59 * rgb->green + 0.11 * rgb->blue);
    result->red = result->green = result->blue = grey;
}

void ConvertRgbToHsvFloat(float r, float g, float b, float* hue, float* saturation, float* value)
{
    if (!hue || !saturation || !value)
        return;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    *value = max;
    *saturation = max != 0.0f ? (max - min) / max : 0.0f;
    if (*saturation == 0.0f) {
        *hue = UndefinedHue;
        return;
    }
    float h = static_cast<float>(HueSectorValue<float>(r, g, b, max, max - min) * 60.0);
    if (h < 0.0f)
        h += 360.0f;
    *hue = h;
}

void ConvertHsvToRgbFloat(float* r, float* g, float* b, float hue, float saturation, float value)
{
    if (!r || !g || !b)
        return;
    if (saturation == 0.0f) {
        // Saturation 0 counts as a grey only together with the exact UndefinedHue; with another
        // hue the result is black.
        const float grey = hue == UndefinedHue ? value : 0.0f;
        *r = *g = *b = grey;
        return;
    }
    if (hue == 360.0f)
        hue = 0.0f;
    // Fractions of a degree are kept here, unlike in the integer version: 90 degrees gives f 1.5,
    // so sector 1 and fr 0.5.
    const float f = hue / 60.0f;
    const float whole = RoundDown(f);
    const float fr = f - whole;
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * fr);
    const float t = value * (1.0f - saturation * (1.0f - fr));
    PickSector<float>(TruncateToInt32(whole), value, p, q, t, r, g, b);
}

void ConvertRgbToHsl(uint32_t colour, float* hue, float* lightness, float* saturation)
{
    if (!hue || !lightness || !saturation)
        return;
    const float r = ((colour >> 16) & 0xFF) / 255.0f;
    const float g = ((colour >> 8) & 0xFF) / 255.0f;
    const float b = (colour & 0xFF) / 255.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    *lightness = (max + min) / 2.0f;
    // Equal channels have no spread, by which both saturation and hue are divided below.
    if (max == min) {
        *hue = 0.0f;
        *saturation = 0.0f;
        return;
    }
    // The divisor for the saturation is the widest spread possible at that lightness, so 0xFF8000,
    // with spread 1 and lightness 0.5, gets saturation 1.
    const float d = max - min;
    *saturation = *lightness < 0.5f ? d / (max + min) : d / (2.0f - max - min);
    float h;
    if (r == max)
        h = (g - b) / d;
    else if (g == max)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h /= 6.0f;
    if (h < 0.0f)
        h += 1.0f;
    *hue = h;
}

float HueToChannel(float m1, float m2, float h)
{
    // One turn is enough, as ConvertHslToRgb shifts a hue of 0..1 by a third at most.
    if (h < 0.0f)
        h += 1.0f;
    else if (h > 1.0f)
        h -= 1.0f;
    // Over one turn the channel climbs from m1 to m2 in the first sixth, stays at m2 to the half,
    // falls back by two thirds and rests at m1.
    if (6.0f * h < 1.0f)
        return m1 + (m2 - m1) * 6.0f * h;
    if (2.0f * h < 1.0f)
        return m2;
    if (3.0f * h < 2.0f)
        return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
    return m1;
}

uint32_t ConvertHslToRgb(float hue, float lightness, float saturation)
{
    uint32_t r, g, b;
    if (saturation == 0.0f) {
        r = g = b = ByteChannel(lightness);
    } else {
        const float m2 = lightness <= 0.5f ? lightness * (1.0f + saturation)
                                           : lightness + saturation - lightness * saturation;
        // m2 is the largest channel and m1 the smallest, with the lightness midway. Hue 0,
        // lightness 0.5 and saturation 1 give 1 and 0, hence pure red.
        const float m1 = 2.0f * lightness - m2;
        r = ByteChannel(HueToChannel(m1, m2, hue + 1.0f / 3.0f));
        g = ByteChannel(HueToChannel(m1, m2, hue));
        b = ByteChannel(HueToChannel(m1, m2, hue - 1.0f / 3.0f));
    }
    // Red is in the low byte here but in bits 16..23 for ConvertRgbToHsl, so passing this result
    // straight back swaps red and blue.
    return r | (g << 8) | (b << 16);
}
