/*
 * Converts lengths with inches as the common middle. A unit number from the design settings picks
 * the conversion, and going between two other units takes one step into inches and one out. Each
 * unit of the settings has one constant, multiplied by to reach inches and divided by to leave
 * them, so the two directions agree up to float rounding.
 */
#include "base/length_units.h"

#include <cstdint>

#include "base/design_settings_record.h"

namespace {

float UnitToInches(float value, int16_t unit)
{
    // The numbers must match those in InchesToUnit, or a value would not come back as it went in:
    // with unit 2, 3 feet become 36 inches and return as 3. A number outside 2 to 8 means the
    // value is taken as inches already.
    switch (unit) {
    case 2: return ConvertFeetToInches(value);
    case 3: return ConvertYardsToInches(value);
    case 4: return ConvertMilesToInches(value);
    case 5: return ConvertMillimetresToInches(value);
    case 6: return ConvertCentimetresToInches(value);
    case 7: return ConvertDecimetresToInches(value);
    case 8: return ConvertMetresToInches(value);
    default: return value;
    }
}

float InchesToUnit(float value, int16_t unit)
{
    switch (unit) {
    case 2: return ConvertInchesToFeet(value);
    case 3: return ConvertInchesToYards(value);
    case 4: return ConvertInchesToMiles(value);
    case 5: return ConvertInchesToMillimetres(value);
    case 6: return ConvertInchesToCentimetres(value);
    case 7: return ConvertInchesToDecimetres(value);
    case 8: return ConvertInchesToMetres(value);
    default: return value;
    }
}

} // namespace

float ConvertMillimetresToInches(float value) { return value * kInchesPerMillimetre; }
float ConvertCentimetresToInches(float value) { return value * kInchesPerCentimetre; }
float ConvertDecimetresToInches(float value) { return value * kInchesPerDecimetre; }
float ConvertMetresToInches(float value) { return value * kInchesPerMetre; }
float ConvertFeetToInches(float value) { return value * kInchesPerFoot; }
float ConvertYardsToInches(float value) { return value * kInchesPerYard; }
float ConvertMilesToInches(float value) { return value * kInchesPerMile; }
float ConvertInchesToMillimetres(float value) { return value / kInchesPerMillimetre; }
float ConvertInchesToCentimetres(float value) { return value / kInchesPerCentimetre; }
float ConvertInchesToDecimetres(float value) { return value / kInchesPerDecimetre; }
float ConvertInchesToMetres(float value) { return value / kInchesPerMetre; }
float ConvertInchesToFeet(float value) { return value / kInchesPerFoot; }
float ConvertInchesToYards(float value) { return value / kInchesPerYard; }
float ConvertInchesToMiles(float value) { return value / kInchesPerMile; }
// Multiplies where the others leaving inches divide, because this constant counts units per inch.
float ConvertInchesToPoints(float value) { return value * kDrawingUnitsPerInch; }

float ConvertLengthUnitToInches(float value, const DesignSettings* settings)
{
    // Without settings the value is taken to be in inches.
    return settings ? UnitToInches(value, settings->lengthUnit) : value;
}

float ConvertInchesToLengthUnit(float value, const DesignSettings* settings)
{
    return settings ? InchesToUnit(value, settings->lengthUnit) : value;
}

float ConvertSecondUnitToInches(float value, const DesignSettings* settings)
{
    // Follows secondLengthUnit alone, whatever lengthUnit holds.
    return settings ? UnitToInches(value, settings->secondLengthUnit) : value;
}
