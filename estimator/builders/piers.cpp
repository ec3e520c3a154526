/*
 * Totals the concrete for piers over the current estimate and puts at most one row per builder
 * into the pier schedule. Each builder hands AddPierTotal a function that gives one element's
 * volume, and returns 0 for elements it doesn't count. Those functions use ComputePierVolume for
 * the cylinder, in cubic yards or cubic metres by the unit setting. Both builders read
 * CurrentEstimate, so it must be set, with its settings, before they run.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"

#include <cmath>

namespace {
// Tested against a deck's framing flags; a deck without this bit adds no pier volume.
constexpr uint32_t kDeckOnPiers = 0x1000;

// The sum over the design's top-level elements, rounded up once, into one row.
template <typename Volume>
void AddPierTotal(const char* name, const char* description, uint32_t itemCode, Volume volume)
{
    EstimateDocument* document = CurrentEstimate;
    if (!document || !document->settings)
        return;
    // Volumes are summed unrounded and the ceiling is taken once at the end, so piers of 0.3 and
    // 0.4 order 1 unit, not 2. One volume that is not a number spoils the sum and so drops the
    // row.
    float total = 0.0f;
    for (const EstimateFloor* floor = document->firstFloor; floor; floor = floor->next)
        for (const DesignElement* e = floor->firstElement; e; e = e->next)
            total += volume(e, document->settings);
    // Not above 0, or not a number: no row.
    if (!(total > 0.0f) || !std::isfinite(total))
        return;
    RowValues values{};
    values.name = TranslateText(name);
    values.description = TranslateText(description);
    values.quantity = std::ceil(total);
    values.itemCode = itemCode;
    MergeEstimateRow(kPierSchedule, &values);
}

} // namespace

float ComputePierVolume(float diameter, float depth, const EstimateSettings* settings)
{
    if (!settings)
        return 0.0f;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // The diameter comes in inches and the radius leaves in feet or metres: 12 inches gives 0.5
    // ft, hence an area of about 0.785 sq ft.
    const float r = diameter / 2.0f / (metric ? kInchesPerMetre : 12.0f);
    const float a = static_cast<float>(r * r * kPi);
    return metric ? AreaThicknessToCubicMetres(a, depth) : AreaThicknessToCubicYards(a, depth);
}

void EstimateFoundationPiers()
{
    AddPierTotal("Foundation Pier(s) (Concrete)",
                 "Cubic yards or Cubic Meters of concrete needed to fill pier. Rounded up to nearest whole unit.",
                 7002, [](const DesignElement* e, const EstimateSettings* s) {
                     // For a pier element the height field carries the diameter and the spacing
                     // field the depth.
                     return e->kind == KindPier ? ComputePierVolume(e->height, e->spacing, s) : 0.0f;
                 });
}

void EstimateDeckPiers()
{
    AddPierTotal("Deck Foundation Pier(s) (Concrete)",
                 "Cubic yards or Cubic Meters of concrete needed to fill all deck piers. Rounded up to nearest "
                 "whole unit.",
                 7600, [](const DesignElement* e, const EstimateSettings* s) {
                     if (e->kind != KindDeck || !(FramingFlags(e) & kDeckOnPiers))
                         return 0.0f;
                     const float diameter = FramingFloat(e, kPierDiameterWord);
                     // One pier stands at each point of the deck, all of one size, so a single
                     // volume is multiplied by the point count: four points at 0.25 give 1.0.
                     return ComputePierVolume(diameter, FramingFloat(e, kPierDepthWord), s) *
                            static_cast<float>(static_cast<int32_t>(e->pointCount));
                 });
}
