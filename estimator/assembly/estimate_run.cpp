/*
 * Runs a whole estimate over the current document. BuildEstimate resets the run's counters, adds
 * the floor area rows, and then goes floor by floor, sending each top-level element through
 * Dispatch to the builder listed for its kind; the pier builders follow once all floors are done.
 * Walls take a path of their own through RunWall, which also visits their parts. The builder
 * tables are filled elsewhere and must be in place before the run, since the kind index is made
 * from them at its start.
 */
#include "estimator/assembly/estimate_run.h"
#include "base/object_kinds.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/records/material_path.h"

#include "base/language.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <cstring>

// 0 while a run is under way and 1 otherwise; the progress bar reads it to recognise the last
// step.
uint8_t EstimateIdle = 1;
int32_t DeckStepsCounter = 0;
int32_t StaircaseNumbers[4] = {0, 0, 0, 0};
int32_t PropertyLineCounter = 0;

// Stubs until InstallEstimateBuilders (builders/run_tables.h) fills them:
// every kind then steps the progress bar and adds nothing.
KindBuilder ElementKindBuilders[kElementKindBuilderCount] = {};
KindBuilder WallPartBuilders[kWallPartBuilderCount] = {};
RunBuilders EstimateRunBuilders = {};

namespace {

constexpr uint32_t kLandscapeWall = 128;
constexpr uint32_t kFloorAreaItem = 7050;

struct FloorAreaRow {
    const char* floor;
    const char* nameImperial;
    const char* nameMetric;
    const char* descriptionImperial;
    const char* descriptionMetric;
};

const FloorAreaRow kFloorAreaRows[] = {
    {kFirstFloor, "First Floor Square Footage (\xB1)", "First Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by the first floor perimeter walls.",
     "This is a estimation of the area enclosed by the first floor perimeter walls."},
    {kSecondFloor, "Second Floor Square Footage (\xB1)", "Second Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by second floor perimeter walls.",
     "This is a estimation of the area enclosed by the second floor perimeter walls."},
    {kThirdFloor, "Third Floor Square Footage (\xB1)", "Third Floor Square Meters (\xB1)",
     "This is a estimation of the area enclosed by third floor perimeter walls.",
     "This is a estimation of the area enclosed by third floor perimeter walls."},
};

void Step()
{
    if (EstimateProgressBarExists())
        StepEstimateProgress();
}

// Square feet of the floor's rooms in use, or square metres in a metric design.
float FloorArea(const EstimateFloor* floor, bool metric)
{
    const FloorPlanGraph* graph = floor->floorPlan;
    if (!graph || !graph->rooms || graph->roomCount < 1)
        return 0.0f;
    float area = 0.0f;
    for (int32_t i = 0; i < graph->roomCount; ++i) {
        // Only rooms in use count, and their areas are in square feet until the division below:
        // about 1076 square feet become 100 square metres.
        if (graph->rooms[i].inUse)
            area += graph->rooms[i].area;
    }
    if (metric)
        area = static_cast<float>(area / kSquareFeetPerSquareMetre);
    return area;
}

void AddFloorAreaRow(const FloorAreaRow& texts, float area, bool metric)
{
    // Written as a negation so that a NaN area is turned away along with 0 and negative ones.
    if (!(area > 0.0f))
        return;
    RowValues values{};
    values.name = TranslateText(metric ? texts.nameMetric : texts.nameImperial);
    // Rounds to the nearest whole unit: 812.4 gives 812 and 812.5 gives 813.
    values.quantity = std::trunc(area + 0.5f);
    values.itemCode = kFloorAreaItem;
    // The name is copied into the row before the description is translated:
    // a translation may hand back one shared buffer.
    EstimateRow* row = AddEstimateRow(kSquareFootageSchedule, &values);
    if (row)
        CopyRowText(row->description, sizeof row->description,
                    TranslateText(metric ? texts.descriptionMetric : texts.descriptionImperial));
}

// Positions in ElementKindBuilders by kind, renewed at the start of every
// run so that a large design does not scan the table once per element.
constexpr int kIndexedKinds = 1001;
// Positions are kept in a signed byte with -1 for no builder, so the table can hold at most 128
// entries.
int8_t ElementKindIndex[kIndexedKinds];

void IndexElementKinds()
{
    std::memset(ElementKindIndex, -1, sizeof ElementKindIndex);
    // Runs backwards so that, when a kind is listed twice, the earlier entry is written last and
    // wins, as it would in FindBuilder's forward scan.
    for (int i = kElementKindBuilderCount - 1; i >= 0; --i) {
        const int16_t kind = ElementKindBuilders[i].kind;
        if (kind >= 0 && kind < kIndexedKinds)
            ElementKindIndex[kind] = static_cast<int8_t>(i);
    }
}

const KindBuilder* FindBuilder(const KindBuilder* table, int count, int16_t kind)
{
    // The index serves the element table alone. Wall parts, and kinds outside 0 to 1000, fall
    // through to the scan. A change to the element table during a run is not seen until
    // IndexElementKinds runs again.
    if (table == ElementKindBuilders && kind >= 0 && kind < kIndexedKinds) {
        const int i = ElementKindIndex[kind];
        return i >= 0 ? &table[i] : nullptr;
    }
    for (int i = 0; i < count; ++i) {
        if (table[i].kind == kind)
            return &table[i];
    }
    return nullptr;
}

void RunBuilder(const KindBuilder& entry, DesignElement* element, EstimateSettings* settings)
{
    switch (entry.form) {
    case BuilderForm::AddsNothing:
        break;
    case BuilderForm::Element:
        entry.build(element, settings);
        break;
    case BuilderForm::ElementOnly:
        entry.buildElement(element);
        break;
    case BuilderForm::FloorFraming: {
        const float depth = FramingFloat(element, kJoistDepthWord);
        // The flags are reduced to 1 or 0 because the builder takes them as bytes: 0x800 and
        // 0x200000 cut down to eight bits would both be 0. The depth is converted here, so the
        // builder receives drawing units.
        const uint32_t flags = FramingFlags(element);
        entry.layOutFraming(element, (flags & kRimJoistsBit) ? 1 : 0, (flags & kJoistsBit) ? 1 : 0,
                            ConvertLengthToDrawingUnits(depth, settings), 0.0f);
        break;
    }
    }
}

void RunWallParts(DesignElement* wall, EstimateSettings* settings)
{
    // Visits the wall's direct children only. The next link is read after the builder returns, so
    // a builder must leave its part in the list.
    for (DesignElement* part = wall->firstChild; part; part = part->next) {
        const KindBuilder* entry = FindBuilder(WallPartBuilders, kWallPartBuilderCount, part->kind);
        if (entry)
            RunBuilder(*entry, part, settings);
    }
}

void RunWall(DesignElement* wall, EstimateSettings* settings)
{
    const RunBuilders& b = EstimateRunBuilders;
    // A landscape wall gets the retaining wall builder before its parts and none of the
    // insulation, drywall, trim or panelling builders. Other walls run their parts first.
    if (wall->locationCode == kLandscapeWall) {
        b.retainingWall(wall, settings);
        RunWallParts(wall, settings);
        return;
    }
    RunWallParts(wall, settings);
    b.wallInsulation(wall, settings);
    b.dryWall(wall, settings);
    b.wallArea(wall, settings);
    b.structuralWalls(wall);
    b.wallTrim(wall, settings);
    b.libraryPaneling(wall, settings);
    b.wainscoting(wall, settings);
}

void Dispatch(DesignElement* element, EstimateSettings* settings)
{
    if (element->kind == KindWall) {
        RunWall(element, settings);
        return;
    }
    // A kind without an entry is passed over and adds no rows.
    const KindBuilder* entry = FindBuilder(ElementKindBuilders, kElementKindBuilderCount, element->kind);
    if (entry)
        RunBuilder(*entry, element, settings);
}

} // namespace

void BuildEstimate()
{
    // The counters are reset before the checks below, so a call that returns early still clears
    // the numbering of the previous run.
    StaircaseNumbers[0] = StaircaseNumbers[1] = StaircaseNumbers[2] = StaircaseNumbers[3] = 0;
    ForgetMaterialNames();
    PropertyLineCounter = 0;
    DeckStepsCounter = 0;
    EstimateDocument* document = CurrentEstimate;
    if (!document || !document->settings || !ScheduleList)
        return;
    EstimateSettings* settings = document->settings;
    IndexElementKinds();
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;

    uint32_t topLevel = 0;
    for (const EstimateFloor* floor = document->firstFloor; floor; floor = floor->next) {
        for (const DesignElement* e = floor->firstElement; e; e = e->next)
            ++topLevel;
    }
    // The 7 leaves room for the steps outside the element loop, of which there are at most 6: the
    // start, three floor areas, the lot area and the end. With 100 elements, no piers and all
    // three floors, the range is 107 and 106 steps are taken.
    if (EstimateProgressBarExists())
        SetEstimateProgressRange(static_cast<uint16_t>((topLevel + 7) & 0xFFFF));
    EstimateIdle = 0;
    Step();

    float firstFloorArea = 0.0f;
    for (const FloorAreaRow& texts : kFloorAreaRows) {
        const EstimateFloor* floor = FindEstimateFloor(document, texts.floor);
        // A missing floor gets neither a row nor a step; without a first floor, the lot area
        // builder receives 0.
        if (!floor)
            continue;
        const float area = FloorArea(floor, metric);
        // Compares addresses, not text: the table's first row holds this same pointer.
        if (texts.floor == kFirstFloor)
            firstFloorArea = area;
        AddFloorAreaRow(texts, area, metric);
        Step();
    }
    EstimateRunBuilders.lotArea(settings, firstFloorArea);
    Step();

    for (EstimateFloor* floor = document->firstFloor; floor; floor = floor->next) {
        // These three work on the floor as a whole and run before any of its elements.
        EstimateRunBuilders.perimeterSlab(floor);
        EstimateRunBuilders.autoFloors(floor, settings);
        EstimateRunBuilders.autoCeilings(floor, settings);
        for (DesignElement* e = floor->firstElement; e; e = e->next) {
            // Piers are counted in the range and dispatched like the rest, but take no step of
            // their own.
            if (e->kind != KindPier)
                Step();
            Dispatch(e, settings);
        }
    }
    EstimateRunBuilders.foundationPiers();
    EstimateRunBuilders.deckPiers();
    // Must come before the last Step: only an idle run lets the bar move without waiting for its
    // frame delay, so the final position is shown.
    EstimateIdle = 1;
    Step();
}
