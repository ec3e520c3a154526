/*
 * Estimates sloped roof sections, and supplies the opening, skylight and covering calculations
 * that roof panels also use. A section's first four points give its width and length; with pitch
 * and style these yield a sloped area, from which the openings are taken before rounding to whole
 * units or roofing squares. Area units matter throughout: squares are counted in square feet even
 * in a metric estimate, while openings arrive in the estimate's own unit and are converted in
 * RoofCoveringQuantity.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/floor_materials.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/assembly/roof_framing.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/roof_sections.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {
// Stands for 100 square feet a square, as the stored value is divided by 12 before use.
constexpr float kDefaultSquareValue = 1200.0f;

// Returns the child's skylight block, or null for any other child. The attachment type is checked
// before the cast, because the attachment pointer alone doesn't say what it points to.
const RoofPieceBlock* Skylight(const DesignElement* child)
{
    if (child->kind != KindSkylight || child->attachmentType != AttachmentRoofPiece)
        return nullptr;
    return static_cast<const RoofPieceBlock*>(child->attachment);
}

float SkylightSize(const RoofPieceBlock* block, int which)
{
    float value = 0.0f;
    // The block's slot holds the bits of a float, so they are copied as they are; a numeric
    // conversion would give a different value. Slot 0 is the width and slot 1 the height, in
    // drawing units.
    std::memcpy(&value, &block->values[which], sizeof value);
    return value;
}

bool IsMetric(const EstimateSettings* settings) { return SettingsShort(settings, kUnitSystemAt) == kUnitMetric; }

// Drawing units to feet, or to metres.
float ToFeet(float du, const EstimateSettings* s) { return ConvertDrawingUnitsToLength(du, s) / 12.0f; }
float ToMetres(float du, const EstimateSettings* s) { return ConvertDrawingUnitsToLength(du, s) / kInchesPerMetre; }

const char* ShapeText(int16_t shape)
{
    static const char* const texts[] = {
        "Rectangular Skylight - ", "Octagon Skylight - ",     "Elliptical Skylight - ", "Half Circle Skylight - ",
        "Pentagon Skylight - ",    "Triangle Skylight - ",    "Custom Skylight - ",
    };
    // The shape number indexes the table from 800, so 802 gives the elliptical text. Any other
    // number gets the plain one.
    return shape >= 800 && shape <= 806 ? texts[shape - 800] : "Skylight - ";
}

// What a roof style contributes to its row: the start of the name, the additional area and the
// item code.
struct SectionStyle {
    const char* text;
    float ends;   // further slope widths: area = 2 r L + ends r W
    uint32_t itemCode;
};

bool SectionStyleOf(int32_t style, SectionStyle* out)
{
    static const SectionStyle table[] = {
        {"Hip ", 0.0f, 7301},
        {"Gable ", 0.0f, 7300},
        {"Hip/Gable ", 0.0f, 7302},
        {"Gable Connector ", 0.5f, 7303},
        {"Hip Connector ", 0.5f, 7304},
        {"Cross Connector ", 1.0f, 7305},
    };
    // Styles count from 1, so style 4 reads entry 3, "Gable Connector ". An unknown style still
    // fills the output, which lets the caller build a row with item code 7306, but returns false
    // so that its area is taken as 0.
    if (style < 1 || style > 6) {
        *out = {"", 0.0f, 7306};
        return false;
    }
    *out = table[style - 1];
    return true;
}

} // namespace

float RoofOpeningArea(const DesignElement* roof, const EstimateSettings* settings)
{
    float area = 0.0f;
    // A null roof has no children to walk and gives 0.
    for (const DesignElement* c = roof ? roof->firstChild : nullptr; c; c = c->next) {
        if (const RoofPieceBlock* block = Skylight(c)) {
            const float w = SkylightSize(block, 0), h = SkylightSize(block, 1);
            area += IsMetric(settings) ? ToMetres(w, settings) * ToMetres(h, settings)
                                       : ToFeet(w, settings) * ToFeet(h, settings);
        } else if (c->kind == KindRoofOpening) {
            // This area already comes in square feet or square metres by the unit setting, so
            // unlike the skylight sizes it needs no conversion.
            area += MeasurePolygonArea(c);
        }
    }
    return area;
}

void AddSkylightRows(const DesignElement* roof, const EstimateSettings* settings)
{
    for (const DesignElement* c = roof ? roof->firstChild : nullptr; c; c = c->next) {
        const RoofPieceBlock* block = Skylight(c);
        if (!block)
            continue;
        char width[128] = "", height[128] = "";
        FormatEstimateLength(ConvertDrawingUnitsToLength(SkylightSize(block, 0), settings), width, settings);
        FormatEstimateLength(ConvertDrawingUnitsToLength(SkylightSize(block, 1), settings), height, settings);
        char name[kRowNameSize];
        // Merging goes by this text, so skylights whose sizes print alike are counted together
        // even if they differ slightly.
        std::snprintf(name, sizeof name, "%s%s%s%s%s", TranslateText(ShapeText(block->styleB)),
                      TranslateText("Width: "), width, TranslateText(", Height: "), height);
        RowValues values{};
        values.name = name;
        values.description = "";
        values.quantity = 1.0f;
        values.itemCode = 9003;
        MergeEstimateRow(kSkylightSchedule, &values);
    }
}

float CountRoofingSquares(float squareFeet)
{
    // The stored value is square feet a square times 12, in either unit system.
    float perSquare = AreaPerRoofingSquare;
    // A stored value of 0, below 0 or not finite would make the division below meaningless, so the
    // default replaces it.
    if (!(perSquare > 0.0f) || !std::isfinite(perSquare))
        perSquare = kDefaultSquareValue;
    // Part of a square counts as a whole one: at the default, 1250 sq ft / 100 = 12.5 gives 13. A
    // negative or NaN area gives 0.
    return squareFeet > 0.0f ? std::ceil(squareFeet / (perSquare / 12.0f)) : 0.0f;
}

float RoofCoveringQuantity(float area, float openings, bool metric)
{
    // When squares are counted, the caller must pass the area in square feet even for metric; just
    // the openings are converted here.
    if (CalculateRoofingSquares)
        return CountRoofingSquares(area - (metric ? SquareMetresToSquareFeet(openings) : openings));
    // An area of 200.4 with 12 of openings leaves 188.4 and gives 189. Openings larger than the
    // roof give 0.
    const float net = std::ceil(area - openings);
    return net > 0.0f ? net : 0.0f;
}

void EstimateRoofSections(DesignElement* roof, EstimateSettings* settings)
{
    if (!roof || !settings)
        return;
    const float openings = RoofOpeningArea(roof, settings);
    // The other three entries start null, and the loop below keeps them null once the list ends.
    const ElementPoint* p[4] = {roof->firstPoint};
    for (int i = 1; i < 4; ++i)
        p[i] = p[i - 1] ? p[i - 1]->next : nullptr;
    // A fourth point proves that the first three exist too. A roof with fewer gets neither a
    // covering row nor framing boards.
    if (p[3]) {
        const bool metric = IsMetric(settings);
        const bool inFeet = !metric || CalculateRoofingSquares;
        // The width runs from the first point to the fourth and the length from the first to the
        // second, both in plan.
        const float wDu = ComputeDistance2D(p[0]->position.x, p[0]->position.z, p[3]->position.x, p[3]->position.z);
        const float lDu = ComputeDistance2D(p[0]->position.x, p[0]->position.z, p[1]->position.x, p[1]->position.z);
        const float W = inFeet ? ToFeet(wDu, settings) : ToMetres(wDu, settings);
        const float L = inFeet ? ToFeet(lDu, settings) : ToMetres(lDu, settings);
        // The pitch is inches of rise per 12 of run. A width of 24 ft at pitch 6 rises 12 * 0.5 =
        // 6 ft, so the slope width r is the root of 144 + 36, about 13.42 ft.
        const float rise = W / 2.0f * (RoofPitch(roof) / 12.0f);
        const float r = std::sqrt(W / 2.0f * (W / 2.0f) + rise * rise);
        SectionStyle style{};
        // Two slopes of r by L, plus the style's share of r by W. With r 13.42, L 40 and W 24, a
        // gable gives about 1073 sq ft and a gable connector, at 0.5, about 161 more.
        const float area = SectionStyleOf(RoofStyleOf(roof), &style) ? 2.0f * r * L + style.ends * r * W : 0.0f;
        const float quantity = RoofCoveringQuantity(area, openings, metric);

        char covering[kMaterialNameSize];
        bool described = false;
        // The first point's material, else the paint of the roof's slot 1.
        MaterialSlot material = ElementMaterialSlot(roof, 1);
        material.material = static_cast<int32_t>(p[0]->material);
        NameMaterial(material, covering, &described);
        char name[kRowNameSize];
        std::snprintf(name, sizeof name, "%s%s%s)", *style.text ? TranslateText(style.text) : "",
                      TranslateText(CalculateRoofingSquares ? "Roof Section, Square Count (" : "Roof Section ("),
                      covering);
        // An unknown style or a fully open roof still makes a row, with quantity 0; only a
        // quantity that is not finite is left out.
        if (std::isfinite(quantity)) {
            RowValues values{};
            values.name = name;
            values.description = TranslateText(CalculateRoofingSquares
                                                   ? "Number of roofing squares required to cover area of roof"
                                                   : "Square feet or square meters of roof area");
            values.quantity = quantity;
            values.itemCode = style.itemCode;
            values.styleCode = RoofStyleOf(roof);
            // Length and width are in the unit used for the area, so they are feet in a metric
            // estimate when squares are counted.
            values.length = L;
            values.width = W;
            values.pitch = RoofPitch(roof);
            // Each section keeps its own row, as the row also carries that section's length, width
            // and pitch.
            AddEstimateRow(kRoofingSchedule, &values);
        }
        EstimateRoofFramingBoards(roof);
    }
    // Outside the four-point check, so skylights are listed even for a roof whose outline is too
    // short to measure.
    AddSkylightRows(roof, settings);
}
