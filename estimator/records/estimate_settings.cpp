/*
 * Reads and writes typed values at byte positions in the raw settings block, and fills a new block
 * with its defaults. The accessors check the position against the block size and go through bytes,
 * so the stored order is little-endian on any host. A read that does not fit, or has no record,
 * gives zero; such a write does nothing. Float access reuses the 32-bit integer routines and so
 * shares their checks.
 */
#include "estimator/records/estimate_settings.h"

#include "base/design_settings.h"
#include "base/host_blocks.h"

#include <cstdlib>
#include <cstring>

namespace {

// The end may touch the block size: a short at 3950 fits in 3952 bytes, one at 3951 does not.
bool Fits(int at, int width) { return at >= 0 && at + width <= kEstimateSettingsSize; }

uint32_t LoadLe(const uint8_t* p, int width)
{
    uint32_t v = 0;
    // Starts at the highest byte, so bytes 34 12 (hex) become 12 and then 1234.
    for (int i = width - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

void StoreLe(uint8_t* p, uint32_t v, int width)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    // Copies the low width bytes, at most 4. A byte copy also suits positions that are not
    // multiples of four, such as the framing spacing at 1386.
    std::memcpy(p, bytes, static_cast<size_t>(width));
}

} // namespace

int16_t SettingsShort(const EstimateSettings* s, int at)
{
    return s && Fits(at, 2) ? static_cast<int16_t>(LoadLe(s->bytes + at, 2)) : 0;
}

int32_t SettingsLong(const EstimateSettings* s, int at)
{
    return s && Fits(at, 4) ? static_cast<int32_t>(LoadLe(s->bytes + at, 4)) : 0;
}

float SettingsFloat(const EstimateSettings* s, int at)
{
    const uint32_t bits = static_cast<uint32_t>(SettingsLong(s, at));
    float v;
    // Copies the bit pattern, not the number; zero bits from a failed read come out as 0.0.
    std::memcpy(&v, &bits, 4);
    return v;
}

uint8_t SettingsByte(const EstimateSettings* s, int at)
{
    return s && Fits(at, 1) ? s->bytes[at] : 0;
}

void SetSettingsShort(EstimateSettings* s, int at, int16_t value)
{
    if (s && Fits(at, 2))
        StoreLe(s->bytes + at, static_cast<uint16_t>(value), 2);
}

void SetSettingsLong(EstimateSettings* s, int at, int32_t value)
{
    if (s && Fits(at, 4))
        StoreLe(s->bytes + at, static_cast<uint32_t>(value), 4);
}

void SetSettingsFloat(EstimateSettings* s, int at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    SetSettingsLong(s, at, static_cast<int32_t>(bits));
}

void SetSettingsByte(EstimateSettings* s, int at, uint8_t value)
{
    if (s && Fits(at, 1))
        s->bytes[at] = value;
}

void SetSettingsBytes(EstimateSettings* s, int at, const void* data, int count)
{
    if (s && data && count > 0 && Fits(at, count))
        std::memcpy(s->bytes + at, data, static_cast<size_t>(count));
}

EstimateSettings* AllocateEstimateSettings()
{
    auto* settings = static_cast<EstimateSettings*>(std::calloc(1, sizeof(EstimateSettings)));
    if (settings)
        SetEstimateSettingsDefaults(settings);
    return settings;
}

void FreeEstimateSettings(EstimateSettings* settings) { std::free(settings); }

void SetEstimateSettingsDefaults(EstimateSettings* s)
{
    if (!s)
        return;
    std::memset(s->bytes, 0, sizeof s->bytes);
    // The design part comes from the framework's own defaults, with the
    // option bits and the two summaries derived as the editor derives them.
    auto* design = static_cast<DesignSettings*>(std::calloc(1, sizeof(DesignSettings)));
    // When this scratch record cannot be allocated, the design part stays zero except for the
    // values set below.
    if (design) {
        SetDesignSettingsDefaults(design);
        design->primaryOptionCode = 5089;
        design->toggleOptionCode = 5053;
        design->measureFormat = 5064;
        // The option bits are derived from the codes just set, so the codes must come first and
        // the store into the block last.
        SetPrimaryOptionBits(design);
        SetToggleOptionBits(design);
        SetMeasureFormatBits(design);
        StoreDesignSettingsBlock(design, s->bytes);
        std::free(design);
    }
    // From here on values are written over the design block, so they win wherever the positions
    // coincide. The three codes are set again and therefore hold even without the scratch record.
    SetSettingsShort(s, kViewKindAt, 2);
    const float extents[4] = {-2400.0f, -2400.0f, 2400.0f, 2400.0f};
    for (int i = 0; i < 4; ++i)
        SetSettingsFloat(s, kDesignExtentsAt + 4 * i, extents[i]);
    SetSettingsShort(s, kPrimaryOptionCodeAt, 5089);
    SetSettingsShort(s, kToggleOptionCodeAt, 5053);
    SetSettingsShort(s, kMeasureFormatAt, 5064);
    SetSettingsFloat(s, kDrawingScaleAt, 36.0f);
    // Code 1 makes the length unit inches in the drawing unit conversions.
    SetSettingsShort(s, kLengthUnitAt, 1);
    SetSettingsShort(s, kLengthUnitAt + 2, 1);
    SetSettingsShort(s, kCurveStepCountAt, 8);
    SetSettingsFloat(s, kZoomFactorAt, 0.6f);
    SetSettingsShort(s, kUnitSystemAt, 3);
    SetSettingsFloat(s, kDefaultElementSizeAt, 18.0f);
    SetSettingsFloat(s, kDefaultFramingSpacingAt, 16.0f);
    SetSettingsFloat(s, kDefaultElementOffsetAt, 0.0f);
    SetSettingsLong(s, kElementCounterAt, 1);
    SetSettingsLong(s, kPointCounterAt, 1);
    uint8_t font[kFontBlockSize] = {};
    // Stored as two's complement, bytes F0 FF FF FF. In a LOGFONT a negative height asks for
    // character height rather than cell height.
    StoreLe(font + kFontHeightAt, static_cast<uint32_t>(-16), 4);
    font[kFontItalicAt] = 1;
    font[kFontPitchAt] = 52;
    // Six bytes take in the terminating zero; the rest of the face name is already zero.
    std::memcpy(font + kFontFaceAt, "Arial", 6);
    SetSettingsBytes(s, kSettingsFontAt, font, kFontBlockSize);
    SetSettingsShort(s, kImperialFormatAt, 0);
    SetSettingsShort(s, kMetricFormatAt, 0);
    SetSettingsShort(s, kAngleFormatAt, 2);
}
