/*
 * Converts values between drawing units and the estimate's length unit by way of inches.
 */
#include "estimator/records/drawing_units.h"

#include "base/length_units.h"
#include "estimator/records/estimate_settings.h"

namespace {

float InchesPerUnit(const EstimateSettings* settings)
{
    switch (SettingsShort(settings, kLengthUnitAt)) {
    case 2: return kInchesPerFoot;
    case 3: return kInchesPerYard;
    case 4: return kInchesPerMile;
    case 5: return kInchesPerMillimetre;
    case 6: return kInchesPerCentimetre;
    case 7: return kInchesPerDecimetre;
    case 8: return kInchesPerMetre;
    // Code 1, which a new settings record holds, lands here with any unlisted code: the length is
    // then in inches.
    default: return 1.0f;
    }
}

float DrawingScale(const EstimateSettings* settings)
{
    const float scale = SettingsFloat(settings, kDrawingScaleAt);
    // Zero would be a divisor in ConvertLengthToDrawingUnits, so the default scale replaces it.
    return scale != 0.0f ? scale : kDefaultDrawingScale;
}

} // namespace

float ConvertDrawingUnitsToLength(float value, const EstimateSettings* settings)
{
    if (!settings)
        return value;
    // With scale 36 and unit code 2, 72 units are 1 sheet inch, 36 real inches and so 3 feet.
    return value / kDrawingUnitsPerInch * SettingsFloat(settings, kDrawingScaleAt) / InchesPerUnit(settings);
}

float ConvertLengthToDrawingUnits(float value, const EstimateSettings* settings)
{
    if (!settings)
        return value;
    return value * InchesPerUnit(settings) / DrawingScale(settings) * kDrawingUnitsPerInch;
}
