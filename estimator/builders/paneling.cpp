/*
 * Measures library paneling and wainscoting along walls. Both share one walk, EstimateLowerWall,
 * and differ just in the LowerWall constant they pass. ForEachWallSection drives two callbacks
 * that communicate through a Walk: SegmentLength stores the length of a segment, and
 * LowerWallSection multiplies it by a section's fraction and merges the row. The length must
 * therefore be stored before the sections of that segment are handled.
 */
#include "base/language.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/material_text.h"
#include "estimator/builders/wall_finishes.h"
#include "estimator/builders/wall_sections.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/schedules.h"

namespace {

// What sets one finish apart: the flag bit that marks it present, the first of its height bits,
// its index in the finish entries, and the row's text, schedule and description.
struct LowerWall {
    int32_t presence;
    int32_t firstHeightBit;
    int entry;
    const char* text;
    int16_t schedule;
    const char* description;
};

const LowerWall kPaneling = {kPanelingBit,
                             0x80,
                             3,
                             " Library Paneling (",
                             kPanelingSchedule,
                             "Total feet or meters of library paneling on walls"};
const LowerWall kWainscoting = {
    kWainscotingBit, 0x1000, 4, " Wainscoting (", kWainscotSchedule, "Total feet or meters of wainscoting on walls"};

// The context behind the void pointer of both callbacks. All but length stays fixed during a walk.
struct Walk {
    const LowerWall* kind;
    const EstimateSettings* settings;
    const DesignElement* wall;
    float length;
};

void SegmentLength(const ElementPoint* start, const ElementPoint* end, void* context)
{
    Walk* w = static_cast<Walk*>(context);
    w->length = TrimLength(w->wall, start, end, w->settings);
}

void LowerWallSection(const WallSection& s, void* context)
{
    const Walk* w = static_cast<const Walk*>(context);
    const WallSideFinish* f = s.finish;
    // Sections without a finish, or whose flags lack this kind's bit, add nothing.
    if (!f || !(f->finishFlags & w->kind->presence))
        return;
    // A section covering 0.25 of a segment 12 long adds 3.
    MergeSizedFinishRow(w->kind->schedule, LowerWallHeight(f->finishFlags, w->kind->firstHeightBit, w->settings),
                        w->kind->text, f->entries[w->kind->entry], s.fraction * w->length, 3403,
                        w->kind->description, w->settings);
}

void EstimateLowerWall(const LowerWall& kind, DesignElement* wall, EstimateSettings* settings)
{
    // Lives on this stack frame, so the callbacks must not keep its address. The length starts at
    // 0 until SegmentLength sets it.
    Walk w{&kind, settings, wall, 0.0f};
    ForEachWallSection(wall, LowerWallSection, &w, SegmentLength);
}

} // namespace

void EstimateLibraryPaneling(DesignElement* element, EstimateSettings* settings)
{
    EstimateLowerWall(kPaneling, element, settings);
}

void EstimateWainscoting(DesignElement* element, EstimateSettings* settings)
{
    EstimateLowerWall(kWainscoting, element, settings);
}
