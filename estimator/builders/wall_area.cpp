/*
 * Estimates dry wall and wall covering from the side areas of a wall's segments. Dry wall is
 * summed over the whole wall and merged as one row. Covering goes through the shared section walk
 * instead: a callback at the start of each segment stores its area and trim length in a Covering,
 * and the section callback then takes its fraction of them, so the two must run in that order. On
 * side 1 the strip hidden by paneling, wainscoting or base trim is subtracted.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/material_text.h"
#include "estimator/builders/wall_finishes.h"
#include "estimator/builders/wall_sections.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {

const char kCoveringDescription[] =
    "Both sides of exterior walls and both sides of interior walls make up this estimated area. You "
    "can choose to remove the area of windows, doors and base trim from this estimation under the "
    "Options->Setup Options menu. Wainscoting and Library paneling areas are automatically removed.";

// Scratch state shared by the two callbacks; area and trimFeet are overwritten at every segment.
struct Covering {
    const DesignElement* wall;
    const EstimateSettings* settings;
    float area;        // S
    float trimFeet;    // Lt, feet in both unit systems
};

// Inches of the strip a side-1 finish covers at the foot of the wall.
float StripHeight(const WallSideFinish* f, const EstimateSettings* settings)
{
    const int32_t flags = f->finishFlags;
    if (flags & (kPanelingBit | kWainscotingBit)) {
        // Each entry joins the wainscoting and paneling bits of one height, so either finish finds
        // the same row: 0x2000 and 0x100 both give 42 inches, or 105 cm in metric. The lowest
        // height wins if several bits are set.
        static const int32_t bits[] = {0x1000 | 0x80, 0x2000 | 0x100, 0x4000 | 0x200, 0x8000 | 0x400};
        static const float inches[] = {36, 42, 48, 60};
        static const float centimetres[] = {90, 105, 120, 150};
        for (int i = 0; i < 4; ++i) {
            if (flags & bits[i])
                return DesignHeight(inches[i], centimetres[i], settings);
        }
        return DesignHeight(42, 105, settings);
    }
    // Tested after paneling and wainscoting, whose strips are therefore deducted whatever this
    // option says.
    if (!ExcludeBaseTrimFromWallMaterial)
        return 0.0f;
    if (flags & kBaseTrimBits)
        return TrimHeight(flags, settings);
    float x = 0.0f;
    float y = 0.0f;
    if ((flags & kCustomProfileFlags) && ProfileExtents(f->baseProfile, &x, &y))
        return y / 2.0f;
    return 0.0f;
}

// The share of the trim length times the strip height. Half of a 20 foot run with 6 inch trim
// gives 0.5 * 20 * 0.5 = 5 square feet; in metric both factors become metres before they are
// multiplied.
float StripDeduction(const WallSideFinish* f, float fraction, const Covering& c)
{
    if (!f)
        return 0.0f;
    const float height = StripHeight(f, c.settings);
    if (IsMetric(c.settings))
        return ConvertInchesToMetres(height) * FeetToMetres(fraction * c.trimFeet);
    return fraction * c.trimFeet * (height / 12.0f);
}

void CoveringRow(const MaterialSlot* material, float quantity)
{
    char text[kMaterialNameSize] = "";
    const bool described = NameMaterialOrPaint(*material, text);
    char name[kRowNameSize] = "";
    AppendText(name, sizeof name, TranslateText("Wall Area"));
    AppendText(name, sizeof name, " (");
    AppendText(name, sizeof name, text);
    AppendText(name, sizeof name, ")");
    // The item code depends on whether NameMaterialOrPaint reported success, not on the text it
    // left.
    MergeAmount(kWallCoveringSchedule, name, quantity, described ? 3400 : 3402, kCoveringDescription);
}

void CoveringSegment(const ElementPoint* start, const ElementPoint* end, void* context)
{
    Covering* c = static_cast<Covering*>(context);
    c->area = RoundedSideArea(c->wall, start, end, c->settings);
    // Kept in feet even in metric because StripDeduction does its own conversion. Doors are taken
    // out since no trim runs across them.
    c->trimFeet = SegmentFeet(start, end, c->settings) -
                  ConvertInchesToFeet(DoorWidthOn(c->wall, start, c->settings));
    if (ExcludeOpeningsFromWallMaterial)
        c->area -= OpeningAreaOn(c->wall, start, c->settings);
}

void CoveringSection(const WallSection& s, void* context)
{
    const Covering* c = static_cast<const Covering*>(context);
    const float deduction = s.side == 1 ? StripDeduction(s.finish, s.fraction, *c) : 0.0f;
    // With 160 square feet on the segment, a fraction of 0.5 and a strip of 5, the row gets 75.
    CoveringRow(s.material, s.fraction * c->area - deduction);
}

} // namespace

void EstimateDryWall(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings || !element->firstPoint)
        return;
    float area = 0.0f;
    float openings = 0.0f;
    for (const ElementPoint* p = element->firstPoint; p; p = p->next) {
        const ElementPoint* q = SegmentEnd(element, p);
        // A wall of a single point can be its own segment end; without this test it would be
        // measured as a segment.
        if (!q || (q == p && element->pointCount < 2))
            break;
        area += RoundedSideArea(element, p, q, settings);
        if (ExcludeOpeningsFromDryWall)
            openings += OpeningAreaOn(element, p, settings);
    }
    // Both faces of an interior wall, its openings taken out once.
    const float quantity = element->subType != 0 ? area - openings : 2.0f * area - openings;
    // For an area of 200 and openings of 21, subtype 0 gives 379 and any other subtype 179.
    // Openings stay zero unless the option is on.
    MergeAmount(kDryWallSchedule, TranslateText("Dry Wall"), quantity, 7050,
                "Estimation is from wall area on one side of exterior walls and both sides of "
                "interior. Window and door area will be subtracted if set in setup options.");
}

void EstimateWallArea(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !element->firstPoint)
        return;
    // Lives on the stack, which is enough because the walk makes all its callbacks before it
    // returns.
    Covering c{element, settings, 0.0f, 0.0f};
    ForEachWallSection(element, CoveringSection, &c, CoveringSegment);
}
