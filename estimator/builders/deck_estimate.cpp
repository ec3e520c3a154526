/*
 * Turns a deck into estimate rows for its surface, steps, balusters, railings, posts and skirting.
 * EstimateDeck has the framing laid out, adds the surface row, then walks the point list and hands
 * neighbouring points to EstimateEdge. That lists the steps attached to the edge through
 * EstimateSteps first, because the other rows use only the length the steps leave. A DeckRun
 * carries the values the edges share, and the rows written here go through Row. DeckStepsCounter
 * is a shared counter that is not reset here.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/language.h"
#include "base/length_units.h"
#include "base/object_kinds.h"
#include "estimator/assembly/deck_framing.h"
#include "estimator/assembly/element_geometry.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/floor_materials.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/element_builders.h"
#include "estimator/exchange/exchange_reader.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {

// Bits of segmentKind on an edge's start point. They combine, so one edge can have railing,
// skirting and a post at once.
constexpr uint32_t kRailingEdge = 0x1;
constexpr uint32_t kSkirtingEdge = 0x4;
constexpr uint32_t kPostEdge = 0x20;
constexpr float kTreadDepth = 10.0f;
constexpr float kRiserTarget = 7.0f;

struct DeckRun {
    DesignElement* deck;
    EstimateSettings* settings;
    bool metric;
    float height;
    // Zero or less means no baluster rows, which also keeps it from being used as a divisor.
    float balusterSpacing;
};

float Converted(float du, const EstimateSettings* settings) { return ConvertDrawingUnitsToLength(du, settings); }

float OpeningFloat(const OpeningBlock* opening, int index)
{
    // The block keeps raw words, so the bits are copied rather than converted as a number. For
    // deck steps, index 1 is the width and index 2 the rise.
    float value = 0.0f;
    std::memcpy(&value, &opening->values[index], sizeof value);
    return value;
}

std::string SlotName(const DesignElement* e, int slot)
{
    char name[kMaterialNameSize] = "";
    bool described = false;
    NameMaterialSlot(e, slot, name, &described);
    return name;
}

std::string Length(float inches, const EstimateSettings* settings)
{
    char text[128] = "";
    FormatEstimateLength(inches, text, settings);
    return text;
}

void Row(int16_t schedule, const std::string& name, float quantity, const char* description, bool merge)
{
    // An infinite or NaN quantity adds no row, so callers need not check their sums.
    if (!std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name.c_str();
    values.description = description ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = schedule == kDeckBalusterSchedule || schedule == kDeckRailingSchedule ? 7602 : 7600;
    if (merge)
        MergeEstimateRow(schedule, &values);
    else
        AddEstimateRow(schedule, &values);
}

void EstimateSteps(const DeckRun& run, const ElementPoint* host, const OpeningBlock* steps)
{
    // The number is taken before the schedule check below, so steps use one up even when their
    // schedule is missing.
    ++DeckStepsCounter;
    char number[32];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(DeckStepsCounter));
    const std::string prefix = std::string(TranslateText("Deck Steps ")) + number;
    const float width = Converted(OpeningFloat(steps, 1), run.settings);
    float rise = Converted(OpeningFloat(steps, 2), run.settings);
    if (rise > run.height)
        rise = run.height;
    // Rounds to the nearest whole count, with at least one so that the division below has a
    // divisor. A rise of 30 gives 30 / 7 + 0.5 = 4.79, so 4 steps of 7.5 inches.
    float count = std::trunc(rise / kRiserTarget + 0.5f);
    if (count < 1.0f)
        count = 1.0f;
    const float tread = rise / count;
    if (!FindSchedule(kDeckStepsSchedule))
        return;
    Row(kDeckStepsSchedule,
        prefix + TranslateText(" Count") + TranslateText(" (Width: ") + Length(width, run.settings) +
            TranslateText(" , Tread Depth: ") + Length(kTreadDepth, run.settings) + TranslateText(" , Tread Height: ") +
            Length(tread, run.settings) + ")",
        count, nullptr, false);
    // Each step counts its riser and its tread: 4 steps, 36 wide and 7.5 high, give 4 * 36 * 17.5
    // = 2520 square inches, or 17.5 square feet. The metric row is rounded up, the other is not.
    const float area = count * width * (tread + kTreadDepth);
    if (run.metric)
        Row(kDeckStepsSchedule, prefix + TranslateText(" Area (Sq.m.) (") + SlotName(run.deck, 1) + ")",
            std::ceil(area / kInchesPerMetre / kInchesPerMetre), nullptr, false);
    else
        Row(kDeckStepsSchedule, prefix + TranslateText(" Area (Sq.Ft.) (") + SlotName(run.deck, 1) + ")", area / 144.0f,
            nullptr, false);
    const bool left = steps->words[0] != 0, right = steps->words[1] != 0;
    if (left || right) {
        const float drop = run.height - tread;
        // The railing is the slope over the steps, with one riser left out of the drop. A height
        // of 30 with 4 steps of 7.5 gives a drop of 22.5 and a run of 40, so about 45.9 inches a
        // side.
        float railing = std::sqrt(drop * drop + (count * kTreadDepth) * (count * kTreadDepth));
        const bool balusters = run.balusterSpacing > 0.0f;
        // Rounded for one side before doubling: 45.9 inches at a spacing of 4 gives 11, so
        // railings on both sides take 22.
        float balusterCount = balusters ? std::trunc(railing / run.balusterSpacing + 0.5f) : 0.0f;
        if (left && right) {
            railing *= 2.0f;
            balusterCount *= 2.0f;
        }
        if (run.metric)
            Row(kDeckStepsSchedule, prefix + TranslateText(" Railing (Length in m.)"),
                std::ceil(railing / kInchesPerMetre), nullptr, false);
        else
            Row(kDeckStepsSchedule, prefix + TranslateText(" Railing (Length in Feet)"), std::ceil(railing / 12.0f),
                nullptr, false);
        if (balusters)
            Row(kDeckStepsSchedule,
                prefix + TranslateText(" Baluster Count (") + Length(host->pointHeight, run.settings) +
                    TranslateText(" Tall)"),
                balusterCount, nullptr, false);
    }
    if (host->segmentKind & kSkirtingEdge) {
        double side = 0.0;
        // Adds up the stepped side in columns, each one riser taller than the last. Four steps of
        // 7 give 70 * (1 + 2 + 3 + 4) = 700 square inches; cut to 58, then to 4 square feet, and
        // doubled for the two sides, that is 8.
        for (int32_t k = 1; k <= static_cast<int32_t>(count); ++k)
            side += k * tread * kTreadDepth;
        const double per = run.metric ? kInchesPerMetre : 12.0;
        const double quantity = std::ceil(std::trunc(std::trunc(side / per) / per) * 2.0);
        Row(kDeckStepsSchedule, prefix + TranslateText(run.metric ? " Skirting (Sq.m)" : " Skirting (Sq.Ft.)"),
            static_cast<float>(quantity), nullptr, false);
    }
}

// The flags and railing height come from p, the edge's start, so the order of the points matters.
void EstimateEdge(const DeckRun& run, const ElementPoint* p, const ElementPoint* q)
{
    float length = Converted(MeasureSegmentLength(run.deck, p, q), run.settings);
    for (DesignElement* child = run.deck->firstChild; child; child = child->next) {
        if (child->kind != KindDeckSteps || child->attachmentType != AttachmentOpening || !child->attachment)
            continue;
        const auto* steps = static_cast<const OpeningBlock*>(child->attachment);
        // Steps belong to the edge that starts at their pointA; a deck's other steps are left for
        // their own edges.
        if (steps->pointA != p)
            continue;
        EstimateSteps(run, p, steps);
        length -= Converted(OpeningFloat(steps, 1), run.settings);
    }
    // An edge shorter than its steps has nothing left.
    if (length < 0.0f)
        length = 0.0f;
    // Files from this version on keep railing and posts in material slots 4 and 3; for earlier
    // ones both are named from slot 2, as balusters are in either case.
    const bool ownSlots = ExchangeFileVersion >= kOwnRailingSlotsVersion;
    const float h = p->pointHeight;
    if ((p->segmentKind & kRailingEdge)) {
        if (run.balusterSpacing > 0.0f)
            Row(kDeckBalusterSchedule,
                Length(h, run.settings) + TranslateText(" Tall, Deck Baluster Count (") + SlotName(run.deck, 2) + ")",
                std::trunc(length / run.balusterSpacing + 0.5f), nullptr, true);
        // Rounded to whole feet before the metric conversion: 100 inches become 8 feet, which a
        // metric estimate shows as about 2.44 metres.
        const float feet = std::trunc(length / 12.0f + 0.5f);
        Row(kDeckRailingSchedule,
            Length(h, run.settings) + TranslateText(" Tall, Deck Railing (") + SlotName(run.deck, ownSlots ? 4 : 2) +
                ")",
            run.metric ? feet * 12.0f / kInchesPerMetre : feet, nullptr, true);
    }
    // One post per flagged edge, at its start. It runs from the ground to the top of the railing,
    // hence both heights.
    if (p->segmentKind & kPostEdge)
        Row(kDeckBalusterSchedule,
            Length(h + run.height, run.settings) +
                TranslateText(run.metric ? " Tall Post Count (" : " Tall 4X4 Post Count (") +
                SlotName(run.deck, ownSlots ? 3 : 2) + ")",
            1.0f, nullptr, true);
    if (p->segmentKind & kSkirtingEdge) {
        const float per = run.metric ? kInchesPerMetre : 12.0f;
        // Both sides are converted before multiplying, and the area is rounded up: 100 inches by a
        // height of 30 is 8.33 * 2.5 = 20.8, so 21 square feet.
        Row(kDeckSkirtSchedule, std::string(TranslateText("Deck Skirting (")) + SlotName(run.deck, 0) + ")",
            std::ceil((length / per) * (run.height / per)), nullptr, true);
    }
}

} // namespace

void EstimateDeck(DesignElement* deck, EstimateSettings* settings)
{
    if (!deck || !settings)
        return;
    const DeckRun run{deck, settings, SettingsShort(settings, kUnitSystemAt) == kUnitMetric, deck->height, deck->spacing};
    const float cutouts = ExcludeDeckCutouts ? MeasureCutoutArea(deck) : 0.0f;
    LayOutDeckFraming(deck);
    // Rounds to the nearest whole unit. When cutouts use up the surface the row is left out, but
    // the edges are still estimated.
    const float area = std::trunc(MeasurePolygonArea(deck) - cutouts + 0.5f);
    if (area > 0.0f)
        Row(kDeckSchedule, std::string(TranslateText("Deck Surface Area (")) + SlotName(deck, 1) + ")", area,
            "Surface area of the deck in square feet or square meters.", true);
    const ElementPoint* first = deck->firstPoint;
    const ElementPoint* last = first;
    for (const ElementPoint* p = first; p && p->next; p = p->next) {
        EstimateEdge(run, p, p->next);
        last = p->next;
    }
    // The point list does not repeat its first point, so a closed deck needs this last edge. The
    // comparison keeps a single point from forming an edge with itself.
    if (deck->closed && first && last != first)
        EstimateEdge(run, last, first);
}
