/*
 * Walks a wall segment by segment and hands each side's sections to a visitor, and supplies the
 * measurements the finish builders take from a segment. Doors and windows are children of the
 * wall, not of a segment, so they are matched to one by comparing the plan position of their wall
 * point with the segment's start. Lengths are worked out in inches and converted last. Sections
 * come from the floor plan graph, found through the wall id at the start point.
 */
#include "estimator/builders/wall_sections.h"

#include <cmath>

#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/wall_sides.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/exchange/floor_plan_lookups.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {


// The comparison is exact, with no tolerance, so the part's wall point must hold the very same
// coordinates as the segment start. A part without an opening block or wall point stands on no
// segment.
bool StandsOn(const DesignElement* part, const ElementPoint* start)
{
    const OpeningBlock* opening = PartOpening(part);
    const ElementPoint* point = opening ? OpeningWallPoint(opening) : nullptr;
    return point && PlanX(point) == PlanX(start) && PlanY(point) == PlanY(start);
}

} // namespace

bool IsMetric(const EstimateSettings* settings)
{
    return SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
}

float DesignHeight(float inches, float centimetres, const EstimateSettings* settings)
{
    // The metric size is a design size of its own: 105 cm comes back as about 41.34 inches, not as
    // the 42 it is paired with.
    return IsMetric(settings) ? ConvertCentimetresToInches(centimetres) : inches;
}

float SegmentFeet(const ElementPoint* start, const ElementPoint* end, const EstimateSettings* settings)
{
    return ConvertInchesToFeet(ConvertDrawingUnitsToLength(
        ComputeDistance2D(PlanX(start), PlanY(start), PlanX(end), PlanY(end)), settings));
}

float RoundedSideArea(const DesignElement* wall, const ElementPoint* start, const ElementPoint* end,
                      const EstimateSettings* settings)
{
    const float area = MeasureWallSideArea(wall, SegmentFeet(start, end, settings), TopShape(start), start,
                                           settings);
    return std::trunc(area + 0.5f);
}

float DoorWidthOn(const DesignElement* wall, const ElementPoint* start, const EstimateSettings* settings)
{
    float inches = 0.0f;
    for (const DesignElement* part = wall->firstChild; part; part = part->next) {
        // StandsOn has to come before the width is read, as it rules out parts whose opening block
        // is null.
        if (part->kind == KindDoor && StandsOn(part, start))
            inches += ConvertDrawingUnitsToLength(OpeningWidth(PartOpening(part)), settings);
    }
    return inches;
}

float OpeningAreaOn(const DesignElement* wall, const ElementPoint* start, const EstimateSettings* settings)
{
    const bool metric = IsMetric(settings);
    // Converts each side before multiplying, so the product is already in square feet or metres: a
    // 36 by 80 inch door is 3 * 6.67, about 20 square feet.
    auto unit = [&](float du) {
        const float inches = ConvertDrawingUnitsToLength(du, settings);
        return metric ? ConvertInchesToMetres(inches) : ConvertInchesToFeet(inches);
    };
    float area = 0.0f;
    for (const DesignElement* part = wall->firstChild; part; part = part->next) {
        if ((part->kind == KindDoor || part->kind == KindWindow) && StandsOn(part, start)) {
            const OpeningBlock* o = PartOpening(part);
            area += unit(OpeningWidth(o)) * unit(OpeningHeight(o));
        }
    }
    return area;
}

float TrimLength(const DesignElement* wall, const ElementPoint* start, const ElementPoint* end,
                 const EstimateSettings* settings)
{
    // Doors are subtracted while both lengths are in inches. A 240 inch segment with a 36 inch
    // door leaves 204, which is 17 feet or about 5.18 metres.
    const float inches =
        ConvertDrawingUnitsToLength(ComputeDistance2D(PlanX(start), PlanY(start), PlanX(end), PlanY(end)), settings) -
        DoorWidthOn(wall, start, settings);
    return IsMetric(settings) ? ConvertInchesToMetres(inches) : ConvertInchesToFeet(inches);
}

void ForEachWallSection(const DesignElement* wall, SectionVisitor visit, void* context,
                        void (*segmentStart)(const ElementPoint*, const ElementPoint*, void*))
{
    // Without a floor plan nothing is called, not even segmentStart.
    if (!wall || !wall->floor || !wall->floor->floorPlan)
        return;
    const FloorPlanGraph* graph = wall->floor->floorPlan;
    for (const ElementPoint* p = wall->firstPoint; p; p = p->next) {
        const ElementPoint* q = SegmentEnd(wall, p);
        if (!q)
            break;
        // Runs before the plan wall lookup, so it is also called for segments that turn out to
        // have no sections. Callers rely on it to prepare the values their visitor reads.
        if (segmentStart)
            segmentStart(p, q, context);
        const FloorPlanWall* planWall = FindGraphWall(graph, WallId(p));
        // A missing plan wall skips just this segment, while a missing segment end stops the walk.
        if (!planWall)
            continue;
        // Index -1 asks for the fraction of the wall's own section; pieces use their index in the
        // array.
        WallSection s{p, q, planWall, 1, true, planWall->side1Finish, &planWall->side1Material,
                      GetSideOneSectionFraction(planWall, -1)};
        visit(s, context);
        for (int32_t i = 0; planWall->pieces && i < planWall->pieceCount; ++i) {
            const FloorPlanWallPiece& piece = planWall->pieces[i];
            // Bit 0x1 puts a piece on side 1 and bit 0x2 on side 2, so a piece with both is
            // visited once for each side. The index i still counts skipped pieces, as the fraction
            // lookup needs the position in the full array.
            if (!(piece.flags & 0x1))
                continue;
            visit({p, q, planWall, 1, false, piece.side1Finish, &piece.side1Material,
                   GetSideOneSectionFraction(planWall, i)},
                  context);
        }
        visit({p, q, planWall, 2, true, planWall->side2Finish, &planWall->side2Material,
               GetSideTwoSectionFraction(planWall, -1)},
              context);
        for (int32_t i = 0; planWall->pieces && i < planWall->pieceCount; ++i) {
            const FloorPlanWallPiece& piece = planWall->pieces[i];
            if (!(piece.flags & 0x2))
                continue;
            // The section is a temporary that ends with the call, so a visitor may not keep its
            // address.
            visit({p, q, planWall, 2, false, piece.side2Finish, &piece.side2Material,
                   GetSideTwoSectionFraction(planWall, i)},
                  context);
        }
    }
}
