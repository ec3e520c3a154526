/*
 * Turns a fence into rows for its runs, its gates and, for custom fences, its posts.
 * EstimateFences picks the style; both paths cut the point list into segments with Segments, and
 * RunAndGates lists the gates and returns the length of the rest. A custom fence also has its
 * posts counted and their widths taken off the run. Rows go through AddFenceRow and are merged
 * into their schedule.
 */
#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr int32_t kCustomFence = 704;

// Fence sizes, inches.
float SpanLength(const DesignElement* e) { return e->height; }
// These accessors give the element's general size fields their meaning for a fence, so the rest of
// the code need not know which field holds what.
float FenceHeight(const DesignElement* e) { return e->spacing; }
float PostHeight(const DesignElement* e) { return e->measureA; }
float PostWidth(const DesignElement* e) { return e->measureB; }
float GateHeight(const DesignElement* e) { return e->measureC; }

struct FenceSegment {
    // Points into the fence's own list, so a segment must not outlive the fence.
    const ElementPoint* start;
    float length;  // inches
    bool gate;
};

std::vector<FenceSegment> Segments(const DesignElement* fence, const EstimateSettings* settings)
{
    std::vector<FenceSegment> segments;
    // Neighbouring points make a segment, and the start point decides whether it is a gate. Fewer
    // than two points give an empty list, and no segment is added from the last point back to the
    // first.
    for (const ElementPoint* p = fence->firstPoint; p && p->next; p = p->next) {
        const float du = ComputeDistance2D(p->position.x, p->position.z, p->next->position.x, p->next->position.z);
        segments.push_back({p, ConvertDrawingUnitsToLength(du, settings), p->kind == PointGate});
    }
    return segments;
}

std::string Length(float inches, const EstimateSettings* settings)
{
    char text[kRowNameSize] = "";
    FormatEstimateLength(inches, text, settings);
    return text;
}

std::string MaterialText(const MaterialSlot& material)
{
    char name[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, name);
    // Adds the closing bracket, so the text put before it must end with the opening one.
    return std::string(name) + ")";
}

void AddFenceRow(int16_t code, const std::string& name, const char* description, float quantity, uint32_t item)
{
    if (!std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name.c_str();
    // The description must not be null: pass an empty string for none, which is then not sent for
    // translation.
    values.description = description[0] ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = item;
    MergeEstimateRow(code, &values);
}

// Rounds up to whole feet or metres, so 100 inches count as 9 feet.
float RunQuantity(float inches, bool metric) { return std::ceil(metric ? inches / kInchesPerMetre : inches / 12.0f); }

// Posts of a custom fence: one at each segment's start, one per span along
// runs, one at the end. False when the spans never use up a run.
bool CountPosts(const DesignElement* fence, const std::vector<FenceSegment>& segments, double* count)
{
    const float span = SpanLength(fence);
    const float width = PostWidth(fence);
    // Posts repeat after one clear span plus one post width.
    const float step = span + width;
    // Written as a negation so that a step that is NaN is refused too, along with one too small to
    // walk the run with.
    if (!(step > 0.1f))
        return false;
    double posts = 0;
    for (const FenceSegment& segment : segments) {
        // Half a post is taken off the start. With a span of 92 and posts of 4, a run of 200 goes
        // 198, 102, 6, -90: two posts along it, plus the start and the closing one, make 4.
        float s = segment.length - width / 2.0f;
        posts += 1;
        // A gate has only its start post, with none across the opening.
        if (segment.gate)
            continue;
        while (s > 0.0f) {
            const float next = s - step;
            // Against a huge or infinite length the step can be lost in float rounding, and the
            // loop would never end.
            if (!(next < s))
                return false;
            s = next;
            if (s > 0.0f)
                posts += 1;
        }
    }
    *count = posts + 1;
    return true;
}

// Counts every gate of some width in the row its name gives and returns the
// length of the fence runs.
template <typename GateName>
float RunAndGates(const std::vector<FenceSegment>& segments, GateName gateName)
{
    float run = 0.0f;
    for (const FenceSegment& segment : segments) {
        if (!segment.gate)
            run += segment.length;
        else if (segment.length > 0.0f && std::isfinite(segment.length))
            AddFenceRow(kGateAndPostSchedule, gateName(segment), "", 1.0f, 7506);
    }
    return run;
}

// The run text already ends with an opening bracket; the gate text does not, as the word for gate
// is added after it.
struct FenceStyleTexts {
    const char* run;
    const char* gate;
};

void EstimateStandardFence(const DesignElement* fence, const FenceStyleTexts& style,
                           const EstimateSettings* settings, bool metric)
{
    if (!fence->firstPoint)
        return;
    const std::vector<FenceSegment> segments = Segments(fence, settings);
    const std::string styleText = TranslateText(style.gate);
    // A gate is named by the material of its own start point, while the whole run takes that of
    // the fence's first point.
    const float run = RunAndGates(segments, [&](const FenceSegment& gate) {
        return Length(gate.length, settings) + TranslateText(" Wide ") + styleText + TranslateText(" Gate (") +
               MaterialText(PointMaterial(gate.start));
    });
    if (run > 0.0f)
        AddFenceRow(kFenceSchedule,
                    TranslateText(style.run) + MaterialText(PointMaterial(fence->firstPoint)),
                    "Fence length, does not include gate.", RunQuantity(run, metric), 7505);
}

void EstimateCustomFence(const DesignElement* fence, const EstimateSettings* settings, bool metric)
{
    // Sizes that are not numbers name no row.
    for (float size : {SpanLength(fence), FenceHeight(fence), PostHeight(fence), PostWidth(fence), GateHeight(fence)})
        if (!std::isfinite(size))
            return;
    const std::vector<FenceSegment> segments = Segments(fence, settings);
    double posts = 0;
    const bool counted = CountPosts(fence, segments, &posts);
    // When the posts cannot be counted or have no real size, only the post row and the deduction
    // below are dropped; gates and fence are still listed.
    const bool postRow = counted && PostWidth(fence) > 0.1f && PostHeight(fence) > 0.1f;
    if (postRow)
        AddFenceRow(kGateAndPostSchedule,
                    Length(PostWidth(fence), settings) + TranslateText(" Wide, ") + Length(PostHeight(fence), settings) +
                        TranslateText(" Tall ") + TranslateText("Custom Fence Post (") +
                        MaterialText(ElementMaterialSlot(fence, 1)),
                    "", static_cast<float>(posts), 7505);
    float run = RunAndGates(segments, [&](const FenceSegment& gate) {
        return Length(gate.length, settings) + TranslateText(" Wide, ") + Length(GateHeight(fence), settings) +
               TranslateText(" Tall Custom Fence Gate (") + MaterialText(ElementMaterialSlot(fence, 3));
    });
    // Takes the posts' widths off the run: 4 posts of 4 inches leave 184 of 200 inches, which is
    // 15.3 and so 16 feet.
    if (postRow)
        run -= static_cast<float>(posts) * PostWidth(fence);
    if (run > 0.0f && fence->firstPoint)
        AddFenceRow(kFenceSchedule,
                    Length(FenceHeight(fence), settings) + TranslateText(" Tall (") + Length(SpanLength(fence), settings) +
                        TranslateText(" Span Length) Custom Fence (") + MaterialText(PointMaterial(fence->firstPoint)),
                    "Fence length, does not include gate or post.", RunQuantity(run, metric), 7505);
}

} // namespace

void EstimateFences(DesignElement* fence, EstimateSettings* settings)
{
    if (!fence || !settings)
        return;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    // The order must follow the style codes 700 to 703, since the code less 700 is the index.
    static const FenceStyleTexts kStyles[] = {{"Picket Fence (", "Picket Fence"},
                                              {"Ranch Fence (", "Ranch Fence"},
                                              {"Country Fence (", "Country Fence"},
                                              {"Privacy Fence (", "Privacy Fence"}};
    // For a fence the material field holds the style code. Other codes than those handled below
    // add no rows.
    const int32_t style = static_cast<int32_t>(fence->material);
    if (style >= 700 && style <= 703)
        EstimateStandardFence(fence, kStyles[style - 700], settings, metric);
    else if (style == kCustomFence)
        EstimateCustomFence(fence, settings, metric);
}
