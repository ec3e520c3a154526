/*
 * Keeps the estimate's schedules in one global linked list, each with its own linked list of rows.
 * BuildScheduleList replaces the list from ScheduleTable and has to run before rows can be added,
 * because AddEstimateRow and MergeEstimateRow find their schedule by code and return null without
 * one. Both rely on an index of rows by folded name, which AppendEstimateRow keeps in step with
 * the list. FreeSchedules ends the life of every schedule and row in the list and raises
 * ScheduleListGeneration, which tells the index here and caches elsewhere to start again.
 */
#include "estimator/records/schedules.h"

#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/setup_values.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

Schedule* ScheduleList = nullptr;

namespace {

// Each macro fills the last four fields of a table entry: imperial unit, imperial price label,
// then the metric pair. \xB1 is the plus-minus sign in the Windows Western code page; the
// parenthesis after it is no hex digit and so ends the escape.
#define AREA "sq.ft.(\xB1)", "per sq.ft.", "sq.m.(\xB1)", "per sq.m."
#define VOLUME "cu.yd.(\xB1)", "per cu.yd.", "cu.m.(\xB1)", "per cu.m."
#define RUN "ft.(\xB1)", "per ft.", "m.(\xB1)", "per m."
#define COUNT "", "", nullptr, nullptr
#define BOARDS "", "per board", nullptr, nullptr
#define SPACES " ", " ", nullptr, nullptr

// Copies a label: an empty one stays empty and the single spaces of the
// stairs and railing schedules are taken as they are.
void CopyLabel(char* field, const char* label)
{
    const bool plain = label[0] == '\0' || std::strcmp(label, " ") == 0;
    CopyRowText(field, kScheduleTextSize, plain ? label : TranslateText(label));
}

} // namespace

// ScheduleList takes this order, since NewSchedule links at the tail. The array size is fixed by
// kScheduleCount: an entry too many does not compile, while one too few leaves a zeroed entry that
// the build would still walk, so table and count change together.
const ScheduleTableEntry ScheduleTable[kScheduleCount] = {
    {"Construction Square Footage Cost", kSquareFootageSchedule, CategoryGeneral, AREA},
    {"Foundation Pier Schedule", kPierSchedule, CategoryFoundation, VOLUME},
    {"Post-Tension Strand Cost", kStrandSchedule, CategoryFoundation, COUNT},
    {"Concrete Slab Schedule", kConcreteSlabSchedule, CategoryFoundation, VOLUME},
    {"Concrete Wall Schedule", kConcreteWallSchedule, CategoryFoundation, VOLUME},
    {"Shapewright Schedule", kLibraryObjectSchedule, CategoryFloor, COUNT},
    {"Accessories Schedule", kAccessorySchedule, CategoryFloor, COUNT},
    {"Fireplace Schedule", kFireplaceSchedule, CategoryFloor, COUNT},
    {"Window Schedule", kWindowSchedule, CategoryFloor, COUNT},
    {"Door Schedule", kDoorSchedule, CategoryFloor, COUNT},
    {"Cabinet Schedule", kCabinetSchedule, CategoryFloor, COUNT},
    {"Framing Schedule", kFramingSchedule, CategoryFloor, BOARDS},
    {"Window/Door Header Schedule", kHeaderSchedule, CategoryFloor, COUNT},
    {"Custom Wall Schedule", kCustomWallSchedule, CategoryFloor, AREA},
    {"Wall Trim Schedule", kWallTrimSchedule, CategoryFloor, RUN},
    {"Library Paneling Schedule", kPanelingSchedule, CategoryFloor, RUN},
    {"Wainscot Schedule", kWainscotSchedule, CategoryFloor, RUN},
    {"Wall Covering Schedule", kWallCoveringSchedule, CategoryFloor, AREA},
    {"Floor/Ceiling Material Schedule", kFloorCeilingSchedule, CategoryFloor, AREA},
    {"Window/Door Trim Schedule", kOpeningTrimSchedule, CategoryFloor, RUN},
    {"Dry Wall Schedule", kDryWallSchedule, CategoryFloor, AREA},
    {"Insulation Schedule", kInsulationSchedule, CategoryFloor, AREA},
    {"Stairs Schedule", kStairsSchedule, CategoryFloor, SPACES},
    {"Railing Schedule", kRailingSchedule, CategoryFloor, SPACES},
    {"Electrical Switch Schedule", kSwitchSchedule, CategoryElectrical, COUNT},
    {"Lighting Schedule", kLightingSchedule, CategoryElectrical, COUNT},
    {"Electrical Receptacle Schedule", kReceptacleSchedule, CategoryElectrical, COUNT},
    {"Electrical Components Schedule", kElectricalComponentSchedule, CategoryElectrical, COUNT},
    {"Plumbing Schedule", kPlumbingSchedule, CategoryPlumbing, COUNT},
    {"Roofing Materials Schedule", kRoofingSchedule, CategoryRoofing, AREA},
    {"Roof Truss Schedule", kTrussSchedule, CategoryRoofing, COUNT},
    {"Roof Rafter Schedule", kRafterSchedule, CategoryRoofing, BOARDS},
    {"SkyLight Schedule", kSkylightSchedule, CategoryRoofing, COUNT},
    {"Duct Schedule", kDuctSchedule, CategoryHvac, RUN},
    {"HVAC Component Schedule", kHvacComponentSchedule, CategoryHvac, COUNT},
    {"Deck Schedule", kDeckSchedule, CategoryDeck, AREA},
    {"Deck Framing Schedule", kDeckFramingSchedule, CategoryDeck, BOARDS},
    {"Deck Stairs Schedule", kDeckStairsSchedule, CategoryDeck, COUNT},
    {"Deck Railing Schedule", kDeckRailingSchedule, CategoryDeck, RUN},
    {"Deck Skirt Trim Schedule", kDeckSkirtSchedule, CategoryDeck, AREA},
    {"Deck Baluster Schedule", kDeckBalusterSchedule, CategoryDeck, COUNT},
    {"Deck Steps Schedule", kDeckStepsSchedule, CategoryDeck, COUNT},
    {"Landscape Lot Cost", kLotSchedule, CategoryLandscape, AREA},
    {"Landscape Plant Schedule", kPlantSchedule, CategoryLandscape, COUNT},
    {"Ground Fill Schedule", kGroundFillSchedule, CategoryLandscape, AREA},
    {"Pathways/Driveways Schedule", kPathwaySchedule, CategoryLandscape, AREA},
    {"Edging Schedule", kEdgingSchedule, CategoryLandscape, RUN},
    {"Fence Schedule", kFenceSchedule, CategoryLandscape, RUN},
    {"Gate And Fence Post Schedule", kGateAndPostSchedule, CategoryLandscape, COUNT},
    {"Misc Landscape", kMiscLandscapeSchedule, CategoryLandscape, COUNT},
    {"Swimming Pool Schedule", kPoolSchedule, CategoryLandscape, COUNT},
    {"Retaining Walls Schedule", kRetainingWallSchedule, CategoryLandscape, RUN},
};

#undef AREA
#undef VOLUME
#undef RUN
#undef COUNT
#undef BOARDS
#undef SPACES

Schedule* NewSchedule()
{
    auto* schedule = static_cast<Schedule*>(std::calloc(1, sizeof(Schedule)));
    if (!schedule)
        return nullptr;
    // The first schedule becomes the head; calloc has already left both its links null.
    if (!ScheduleList) {
        ScheduleList = schedule;
        return schedule;
    }
    Schedule* last = ScheduleList;
    while (last->next)
        last = last->next;
    last->next = schedule;
    schedule->previous = last;
    return schedule;
}

void BuildScheduleList()
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    // Returns before FreeSchedules, so without settings an earlier list and its rows stay in
    // place.
    if (!settings)
        return;
    FreeSchedules();
    // The list is built with or without a progress bar: a run without one
    // still gives its rows.
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    for (const ScheduleTableEntry& entry : ScheduleTable) {
        Schedule* schedule = NewSchedule();
        // A failed allocation drops only this schedule; adding rows under its code then returns
        // null.
        if (!schedule)
            continue;
        CopyRowText(schedule->name, sizeof schedule->name, TranslateText(entry.name));
        const char* unit = entry.unitImperial;
        const char* perUnit = entry.perUnitImperial;
        if (metric && entry.unitMetric) {
            unit = entry.unitMetric;
            perUnit = entry.perUnitMetric;
        }
        // Comes after the metric choice so that it overrides both unit systems, and before the
        // labels are copied.
        if (entry.code == kRoofingSchedule && CalculateRoofingSquares) {
            unit = "";
            perUnit = "per square";
        }
        CopyLabel(schedule->unitLabel, unit);
        CopyLabel(schedule->perUnitLabel, perUnit);
        schedule->code = entry.code;
        schedule->category = entry.category;
    }
}

uint32_t ScheduleListGeneration = 0;

void FreeSchedules()
{
    // Raised even when the list is empty. The row index is keyed by schedule address, and a new
    // schedule may be given the address of a freed one, so without this step the index could hand
    // out pointers to freed rows.
    ++ScheduleListGeneration;
    Schedule* s = ScheduleList;
    ScheduleList = nullptr;
    while (s) {
        Schedule* next = s->next;
        EstimateRow* row = s->firstRow;
        while (row) {
            EstimateRow* following = row->next;
            std::free(row);
            row = following;
        }
        std::free(s);
        s = next;
    }
}

EstimateRow* NewEstimateRow()
{
    auto* row = static_cast<EstimateRow*>(std::calloc(1, sizeof(EstimateRow)));
    // A default for callers that fill the row themselves; AddEstimateRow overwrites it with the
    // builder's quantity.
    if (row)
        row->quantity = 1.0f;
    return row;
}

namespace {

// A schedule's last row and its rows by name (letters folded), so that a
// run of many rows neither walks the list to append nor to merge. Rows are
// only linked by AppendEstimateRow and freed with the list, which raises the
// generation; an index that no longer fits its schedule is made again.
struct ScheduleRowIndex {
    // No schedule has -1 rows, so a new index fails the fit test in RowIndexOf and is filled on
    // first use, even for an empty schedule.
    int32_t rowCount = -1;
    EstimateRow* first = nullptr;
    EstimateRow* last = nullptr;
    std::unordered_map<std::string, std::vector<EstimateRow*>> byName;
};

ScheduleRowIndex& RowIndexOf(const Schedule* schedule)
{
    static std::unordered_map<const Schedule*, ScheduleRowIndex> indexes;
    static uint32_t generation = 0;
    if (generation != ScheduleListGeneration) {
        indexes.clear();
        generation = ScheduleListGeneration;
    }
    // Makes an empty index for a schedule not seen before. References to unordered_map values
    // survive later insertions, so the one returned stays valid until the map is cleared.
    ScheduleRowIndex& index = indexes[schedule];
    // Three cheap checks stand in for a full comparison: same count, same head, and an indexed
    // last row that is still the tail. Names are not checked, so a row's name must stay as it was
    // when the row was indexed.
    const bool fits = index.rowCount == schedule->rowCount && index.first == schedule->firstRow &&
                      (!index.last || !index.last->next);
    if (!fits) {
        index = ScheduleRowIndex{};
        index.first = schedule->firstRow;
        // Walks in list order, so rows sharing a name stay in the order they were appended.
        for (EstimateRow* row = schedule->firstRow; row; row = row->next) {
            index.byName[FoldedRowName(row->name)].push_back(row);
            index.last = row;
        }
        index.rowCount = schedule->rowCount;
    }
    return index;
}

} // namespace

// Hands the row over to the schedule. FreeSchedules releases it with free, so it must come from
// NewEstimateRow or another malloc-family call and must not already be linked in a list.
void AppendEstimateRow(EstimateRow* row, Schedule* schedule)
{
    if (!row || !schedule)
        return;
    // Fetched before the row is linked. Afterwards the fit test would fail, the rebuild would
    // already include the new row, and the push_back at the end would enter it twice.
    ScheduleRowIndex& index = RowIndexOf(schedule);
    row->next = nullptr;
    row->previous = nullptr;
    if (!schedule->firstRow) {
        schedule->firstRow = row;
    } else {
        EstimateRow* last = index.last;
        if (!last) {
            last = schedule->firstRow;
            while (last->next)
                last = last->next;
        }
        last->next = row;
        row->previous = last;
    }
    // From here on the index is matched to the changed list, so the next call passes the fit test
    // and a long run of appends never walks the rows again.
    ++schedule->rowCount;
    index.first = schedule->firstRow;
    index.last = row;
    index.rowCount = schedule->rowCount;
    index.byName[FoldedRowName(row->name)].push_back(row);
}

// Null covers both an unknown code and a list that has not been built.
Schedule* FindSchedule(int16_t code)
{
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (s->code == code)
            return s;
    }
    return nullptr;
}

// Two null names match, but null and an empty string do not. The shorter name differs at its
// terminator, so neither string is read past its end.
bool RowNamesMatch(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    for (;; ++a, ++b) {
        const int x = fold(static_cast<unsigned char>(*a));
        const int y = fold(static_cast<unsigned char>(*b));
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

void CopyRowText(char* field, size_t fieldSize, const char* text)
{
    if (!field || fieldSize == 0)
        return;
    // Looks at no more than fieldSize - 1 bytes: a 128-byte field takes up to 127 and keeps one
    // for the terminator. Null text gives an empty field.
    const size_t n = text ? strnlen(text, fieldSize - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    field[n] = '\0';
}

// Null and empty names share the empty key; "Oak trim" and "OAK TRIM" both become "OAK TRIM".
std::string FoldedRowName(const char* name)
{
    std::string key(name ? name : "");
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

EstimateRow* AddEstimateRow(int16_t code, const RowValues* values)
{
    Schedule* schedule = FindSchedule(code);
    if (!schedule || !values)
        return nullptr;
    EstimateRow* row = NewEstimateRow();
    if (!row)
        return nullptr;
    CopyRowText(row->name, sizeof row->name, values->name);
    CopyRowText(row->description, sizeof row->description, values->description);
    row->quantity = values->quantity;
    row->itemCode = values->itemCode;
    row->sourceKind = values->sourceKind;
    row->styleCode = values->styleCode;
    row->length = values->length;
    row->width = values->width;
    row->height = values->height;
    row->pitch = values->pitch;
    // Appended only after the name is filled in, because the index files the row under the name it
    // has at this moment. The list owns the row from here, and the returned pointer lasts until
    // FreeSchedules.
    AppendEstimateRow(row, schedule);
    return row;
}

EstimateRow* MergeEstimateRow(int16_t code, const RowValues* values, RowKeysMatch keys)
{
    Schedule* schedule = FindSchedule(code);
    if (!schedule || !values)
        return nullptr;
    // Names are compared as they would be stored, cut to the field.
    char name[kRowNameSize];
    // With a 256-byte field, a 300-character name is looked up by its first 255 characters, just
    // as AddEstimateRow stored it.
    CopyRowText(name, sizeof name, values->name);
    bool merged = false;
    const ScheduleRowIndex& index = RowIndexOf(schedule);
    const auto named = index.byName.find(FoldedRowName(name));
    if (named != index.byName.end()) {
        // The loop does not stop at the first match: if two rows of this name hold 2 and 5 and
        // both pass the keys, a quantity of 3 makes them 5 and 8.
        for (EstimateRow* row : named->second) {
            // Without a keys function the name alone decides.
            if (!keys || keys(row, values)) {
                row->quantity += values->quantity;
                merged = true;
            }
        }
    }
    // A merge changes the quantity alone; the existing row keeps its own description, codes and
    // dimensions, and the new ones are dropped.
    return merged ? nullptr : AddEstimateRow(code, values);
}
