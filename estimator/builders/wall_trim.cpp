/*
 * Adds base and crown trim rows to the wall trim schedule for the sections of a wall. The section
 * walk calls back twice into one shared Trim: SegmentLength stores the trim length of a segment,
 * and TrimSection multiplies it by a section's share. The length must therefore be stored before
 * the sections that use it are visited. Each finish then yields up to two rows, one per kind of
 * trim, with the same quantity.
 */
#include "base/language.h"
#include "base/measure_format.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/material_text.h"
#include "estimator/builders/wall_finishes.h"
#include "estimator/builders/wall_sections.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/schedules.h"

namespace {
constexpr int32_t kCustomOnly = kCustomProfileFlags;

struct Trim {
    const EstimateSettings* settings;
    const DesignElement* wall;
    float length;
};

// The sized text ends in an open parenthesis because MergeSizedFinishRow receives the height and
// material separately to complete the name.
struct TrimKind {
    const char* custom;
    const char* sized;
    const char* customDescription;
    const char* sizedDescription;
    uint32_t item;
};

const TrimKind kBase = {" Custom Base Wall Trim", " Base Wall Trim (",
                        "Total feet or meters of custom base wall trim on walls",
                        "Total feet or meters of base wall trim on walls", 3404};
const TrimKind kCrown = {" Custom Crown Ceiling Mold", " Crown Ceiling Mold (",
                         "Total feet or meters of custom crown ceiling mold on walls",
                         "Total feet or meters of crown ceiling mold on walls", 3405};

void TrimRow(const TrimKind& kind, int32_t flags, const DesignElement* profile, const MaterialSlot& material,
             float quantity, const EstimateSettings* settings)
{
    char name[kRowNameSize] = "";
    float x = 0.0f;
    float y = 0.0f;
    // The flags must equal the custom value exactly; with another bit set, or when the profile
    // gives no extents, the sized path below decides instead.
    if (flags == kCustomOnly && ProfileExtents(profile, &x, &y)) {
        const float a = ConvertDrawingUnitsToLength(x, settings);
        const float b = ConvertDrawingUnitsToLength(y, settings);
        // A profile without a usable width or height adds no row at all, rather than falling back
        // to a sized one.
        if (!(b > 0.0f) || a == 0.0f)
            return;
        // One buffer serves both measures, so the first must be appended to the name before the
        // second is formatted. The name reads as width, " x ", height, the trim text, then the
        // profile's own name if it has one.
        char text[kRowNameSize] = "";
        FormatLength(a, text);
        AppendText(name, sizeof name, text);
        AppendText(name, sizeof name, " x ");
        FormatLength(b, text);
        AppendText(name, sizeof name, text);
        AppendText(name, sizeof name, TranslateText(kind.custom));
        if (profile->nameText) {
            AppendText(name, sizeof name, " - ");
            AppendText(name, sizeof name, profile->nameText);
        }
        AppendMaterialText(name, sizeof name, material);
        MergeAmount(kWallTrimSchedule, name, quantity, kind.item, kind.customDescription);
        return;
    }
    if (!(flags & kBaseTrimBits))
        return;
    MergeSizedFinishRow(kWallTrimSchedule, TrimHeight(flags, settings), kind.sized, material, quantity,
                        kind.item, kind.sizedDescription, settings);
}

void SegmentLength(const ElementPoint* start, const ElementPoint* end, void* context)
{
    Trim* t = static_cast<Trim*>(context);
    t->length = TrimLength(t->wall, start, end, t->settings);
}

void TrimSection(const WallSection& s, void* context)
{
    const Trim* t = static_cast<const Trim*>(context);
    const WallSideFinish* f = s.finish;
    if (!f)
        return;
    // A section covering 0.25 of a segment with a trim length of 120 gets 30. Material slot 0
    // belongs to the base trim and slot 1 to the crown.
    const float q = s.fraction * t->length;
    TrimRow(kBase, f->finishFlags, f->baseProfile, f->entries[0], q, t->settings);
    TrimRow(kCrown, f->crownFlags, f->crownProfile, f->entries[1], q, t->settings);
}

} // namespace

void EstimateWallTrim(DesignElement* element, EstimateSettings* settings)
{
    // The length starts at zero, so a section reached before any segment was measured would add
    // nothing.
    Trim t{settings, element, 0.0f};
    ForEachWallSection(element, TrimSection, &t, SegmentLength);
}
