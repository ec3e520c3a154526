/*
 * Adds one framing row for each support column or support beam it is given. The row has no
 * description and a quantity of one; size and material are spelled out in the name, so the name is
 * what tells one kind of member from another. Both builders check the element's kind, read its
 * sizes in inches, reject values that cannot be printed, and then build the name from translated
 * pieces.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>

namespace {


// Pairs a bit position, not a mask, with the text for it; bit 13 tests 0x2000.
struct MaterialBit {
    int bit;
    const char* text;
};

const MaterialBit kColumnMaterials[] = {{13, " (Steel)"}, {14, " (Wood)"}};
// Order matters, since the first set bit decides: flags with both 15 and 16 set read as steel
// because 16 is listed first.
const MaterialBit kBeamMaterials[] = {{16, " (Steel)"},
                                      {15, " (Built-up Wood)"},
                                      {17, " (Solid Wood)"},
                                      {18, " (Laminated Wood)"},
                                      {19, " (Laminated Veneer Lumber)"},
                                      {20, " (Parellel Strand Lumber)"}};

// The array is taken by reference so that its length N is deduced and tables of different sizes
// share this one search. Flags that match no entry still give a text, the unknown type.
template <size_t N>
const char* MaterialText(uint32_t flags, const MaterialBit (&bits)[N])
{
    for (const MaterialBit& b : bits)
        if (flags & (1u << b.bit))
            return TranslateText(b.text);
    return TranslateText(" (Unknown Type)");
}

std::string Decimal(float value)
{
    char text[64] = "";
    FormatRowNumber(value, 2, text, sizeof text);
    return text;
}

// Columns: inches to two decimals; metric centimetres.
std::string ColumnSize(float inches, bool metric)
{
    return metric ? Decimal(ConvertInchesToCentimetres(inches)) + "cm" : Decimal(inches) + "\"";
}

// Beams: whole inches cut toward zero; metric centimetres.
std::string BeamSize(float inches, bool metric)
{
    if (metric)
        return Decimal(ConvertInchesToCentimetres(inches)) + "cm";
    // The cast drops the fraction, so 9.75 inches prints as 9". It is defined only for values that
    // fit 32 bits, which Printable has to establish beforehand.
    return std::to_string(static_cast<int32_t>(inches)) + "\"";
}

// The range limit is 2 to the 31st and applies to inches alone, because only that branch of
// BeamSize casts to an integer. Metric sizes are formatted as floats and need only be finite.
bool Printable(float inches, bool metric)
{
    return std::isfinite(inches) && (metric || std::fabs(inches) < 2147483648.0f);
}

// The row holds a bare pointer into name, so the string has to live until the merge returns; the
// callers' temporaries do, as they last to the end of the full call expression.
void AddMemberRow(const std::string& name, uint32_t itemCode)
{
    RowValues values{};
    values.name = name.c_str();
    values.description = "";
    values.quantity = 1.0f;
    values.itemCode = itemCode;
    MergeEstimateRow(kFramingSchedule, &values);
}

} // namespace

void EstimateSupportColumns(DesignElement* element)
{
    EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings || !element || element->kind != KindSupportColumn)
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    const float diameter = FramingFloat(element, kColumnDiameterWord);
    const float height = FramingFloat(element, kColumnHeightWord);
    // A size that is not a number makes no row.
    if (!std::isfinite(diameter) || !std::isfinite(height))
        return;
    // The closing bracket is added here untranslated, and the material text brings its own leading
    // space and brackets.
    AddMemberRow(std::string(TranslateText("Support Column")) + " (" + TranslateText("Dia:") +
                     ColumnSize(diameter, metric) + TranslateText(", Height:") + ColumnSize(height, metric) + ")" +
                     MaterialText(FramingFlags(element), kColumnMaterials),
                 7802);
}

void EstimateSupportBeams(DesignElement* element)
{
    EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings || !element || element->kind != KindSupportBeam || !element->firstPoint ||
        !element->firstPoint->next)
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // Only the first two points count: the length is their distance in the x and z plane, and
    // further points are ignored.
    const ElementPoint* a = element->firstPoint;
    const ElementPoint* b = a->next;
    const float length =
        ConvertDrawingUnitsToLength(ComputeDistance2D(a->position.x, a->position.z, b->position.x, b->position.z), settings);
    const float height = FramingFloat(element, kBeamHeightWord);
    const float width = FramingFloat(element, kBeamWidthWord);
    // Whole inches past 32 bits, or sizes that are not numbers, make no row.
    if (!Printable(height, metric) || !Printable(width, metric) || !Printable(length, metric))
        return;
    // A steel beam of 9.75 by 3.5 inches and 144.6 long is named Support Beam (Height:9",
    // Width:3", Length:144") (Steel) when the texts are left untranslated.
    AddMemberRow(std::string(TranslateText("Support Beam (")) + TranslateText("Height:") + BeamSize(height, metric) +
                     TranslateText(", Width:") + BeamSize(width, metric) + TranslateText(", Length:") +
                     BeamSize(length, metric) + ")" + MaterialText(FramingFlags(element), kBeamMaterials),
                 7800);
}
