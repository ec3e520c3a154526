/*
 * Writes the railing, baluster and post rows for both ways of walking a staircase. The
 * tread-by-tread walk calls AddStaircaseRailingSide for each railed side of a step, which adds a
 * length, two balusters and a post where due; the walk by flights calls the single row functions
 * with totals of its own. Each row name holds the staircase's prefix and the material from the
 * part's slot, 4 for railing, 3 for balusters and 1 for posts, so quantities of one material
 * gather in one row.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/staircase_walk.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/material_path.h"

#include <string>

namespace {

// Older files keep railing, balusters and posts in the first slot.

// The point moved 5 drawing units toward another, in plan.
Vector3 MovedToward(const Vector3& from, const Vector3& to)
{
    float distance = 0.0f;
    const float angle = ComputeDirectionAngle(from.x, from.z, to.x, to.z, &distance);
    float dx = 0.0f;
    float dz = 0.0f;
    ComputePolarOffset(angle, 5.0f, &dx, &dz);
    return {from.x + dx, from.y, from.z + dz};
}

} // namespace

std::string StaircaseSlotName(const DesignElement* element, int slot)
{
    if (ExchangeFileVersion < kOwnRailingSlotsVersion)
        slot = 1;
    char name[kMaterialNameSize] = "";
    NameMaterialOrPaint(ElementMaterialSlot(element, slot), name);
    return name;
}

// The length comes in feet whatever the unit system and is turned into metres only here, so
// callers must not convert it first.
void AddStaircaseRailingRun(const StaircaseWalk* walk, const DesignElement* element, float feet)
{
    AddStaircaseRow(walk,
                    walk->prefix +
                        TranslateText(walk->metric ? " Railing (length in m.) (" : " Railing (length in Ft.) (") +
                        StaircaseSlotName(element, 4) + ")",
                    "Staircase Railing", walk->metric ? FeetToMetres(feet) : feet);
}

void AddStaircaseBalusters(const StaircaseWalk* walk, const DesignElement* element, float count)
{
    AddStaircaseRow(walk,
                    walk->prefix + TranslateText(" Baluster Count") + TranslateText(" (") +
                        StaircaseSlotName(element, 3) + ")",
                    "Staircase Baluster Count", count);
}

float StaircaseRailingFeet(const StaircaseWalk* walk, const Vector3& previous, const Vector3& current,
                           const Vector3& otherPrevious, const Vector3& otherCurrent)
{
    const Vector3 a = MovedToward(previous, otherPrevious);
    const Vector3 b = MovedToward(current, otherCurrent);
    return ConvertInchesToFeet(
        ConvertDrawingUnitsToLength(ComputeDistance3D(a.x, a.y, a.z, b.x, b.y, b.z), walk->settings));
}

void AddStaircasePost(const StaircaseWalk* walk, const DesignElement* element)
{
    if (!walk || !element || !walk->settings || !element->firstPoint)
        return;
    AddStaircaseRow(walk, walk->prefix + TranslateText(" Post Count") + " (" + StaircaseSlotName(element, 1) + ")",
                    "Staircase Post Count", 1.0f);
}

// Needs lastStep set before the call. The start post is placed once and clears startPost, so a
// caller doing both sides of the first step has to set it again for the second.
void AddStaircaseRailingSide(StaircaseWalk* walk, const Vector3* previous, const Vector3* current,
                             const Vector3* otherPrevious, const Vector3* otherCurrent,
                             const DesignElement* element, int)
{
    if (!walk || !element || !previous || !current || !otherPrevious || !otherCurrent || !walk->settings)
        return;
    AddStaircaseRailingRun(walk, element,
                           StaircaseRailingFeet(walk, *previous, *current, *otherPrevious, *otherCurrent));
    // Without path points the railing length is still counted, but no balusters or posts.
    if (!element->firstPoint)
        return;
    // One baluster at a quarter and one at three quarters of the step's run.
    for (int i = 0; i < 2; ++i)
        AddStaircaseBalusters(walk, element, 1.0f);
    if (walk->startPost) {
        AddStaircasePost(walk, element);
        walk->startPost = false;
    } else if (walk->lastStep) {
        AddStaircasePost(walk, element);
    }
}
