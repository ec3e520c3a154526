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

constexpr int16_t kRoofingMaterials = 20500;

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

const ScheduleTableEntry ScheduleTable[kScheduleCount] = {
    {"Construction Square Footage Cost", 20000, CategoryGeneral, AREA},
    {"Foundation Pier Schedule", 20101, CategoryFoundation, VOLUME},
    {"Post-Tension Strand Cost", 20100, CategoryFoundation, COUNT},
    {"Concrete Slab Schedule", 20102, CategoryFoundation, VOLUME},
    {"Concrete Wall Schedule", 20103, CategoryFoundation, VOLUME},
    {"Shapewright Schedule", 20050, CategoryFloor, COUNT},
    {"Accessories Schedule", 20216, CategoryFloor, COUNT},
    {"Fireplace Schedule", 20218, CategoryFloor, COUNT},
    {"Window Schedule", 20200, CategoryFloor, COUNT},
    {"Door Schedule", 20201, CategoryFloor, COUNT},
    {"Cabinet Schedule", 20202, CategoryFloor, COUNT},
    {"Framing Schedule", kFramingSchedule, CategoryFloor, BOARDS},
    {"Window/Door Header Schedule", 20204, CategoryFloor, COUNT},
    {"Custom Wall Schedule", 20105, CategoryFloor, AREA},
    {"Wall Trim Schedule", 20206, CategoryFloor, RUN},
    {"Library Paneling Schedule", 20207, CategoryFloor, RUN},
    {"Wainscot Schedule", 20208, CategoryFloor, RUN},
    {"Wall Covering Schedule", 20209, CategoryFloor, AREA},
    {"Floor/Ceiling Material Schedule", 20210, CategoryFloor, AREA},
    {"Window/Door Trim Schedule", 20211, CategoryFloor, RUN},
    {"Dry Wall Schedule", 20212, CategoryFloor, AREA},
    {"Insulation Schedule", 20213, CategoryFloor, AREA},
    {"Stairs Schedule", 20214, CategoryFloor, SPACES},
    {"Railing Schedule", 20215, CategoryFloor, SPACES},
    {"Electrical Switch Schedule", 20300, CategoryElectrical, COUNT},
    {"Lighting Schedule", 20301, CategoryElectrical, COUNT},
    {"Electrical Receptacle Schedule", 20302, CategoryElectrical, COUNT},
    {"Electrical Components Schedule", 20303, CategoryElectrical, COUNT},
    {"Plumbing Schedule", 20400, CategoryPlumbing, COUNT},
    {"Roofing Materials Schedule", kRoofingMaterials, CategoryRoofing, AREA},
    {"Roof Truss Schedule", 20501, CategoryRoofing, COUNT},
    {"Roof Rafter Schedule", 20502, CategoryRoofing, BOARDS},
    {"SkyLight Schedule", 20503, CategoryRoofing, COUNT},
    {"Duct Schedule", 20600, CategoryHvac, RUN},
    {"HVAC Component Schedule", 20601, CategoryHvac, COUNT},
    {"Deck Schedule", 20700, CategoryDeck, AREA},
    {"Deck Framing Schedule", kDeckFramingSchedule, CategoryDeck, BOARDS},
    {"Deck Stairs Schedule", 20702, CategoryDeck, COUNT},
    {"Deck Railing Schedule", 20704, CategoryDeck, RUN},
    {"Deck Skirt Trim Schedule", 20705, CategoryDeck, AREA},
    {"Deck Baluster Schedule", 20703, CategoryDeck, COUNT},
    {"Deck Steps Schedule", 20706, CategoryDeck, COUNT},
    {"Landscape Lot Cost", 20800, CategoryLandscape, AREA},
    {"Landscape Plant Schedule", 20801, CategoryLandscape, COUNT},
    {"Ground Fill Schedule", 20802, CategoryLandscape, AREA},
    {"Pathways/Driveways Schedule", 20803, CategoryLandscape, AREA},
    {"Edging Schedule", 20804, CategoryLandscape, RUN},
    {"Fence Schedule", 20805, CategoryLandscape, RUN},
    {"Gate And Fence Post Schedule", 20806, CategoryLandscape, COUNT},
    {"Misc Landscape", 20808, CategoryLandscape, COUNT},
    {"Swimming Pool Schedule", 20809, CategoryLandscape, COUNT},
    {"Retaining Walls Schedule", 20807, CategoryLandscape, RUN},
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
    if (!settings)
        return;
    FreeSchedules();
    // The list is built with or without a progress bar: a run without one
    // still gives its rows.
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    for (const ScheduleTableEntry& entry : ScheduleTable) {
        Schedule* schedule = NewSchedule();
        if (!schedule)
            continue;
        CopyRowText(schedule->name, sizeof schedule->name, TranslateText(entry.name));
        const char* unit = entry.unitImperial;
        const char* perUnit = entry.perUnitImperial;
        if (metric && entry.unitMetric) {
            unit = entry.unitMetric;
            perUnit = entry.perUnitMetric;
        }
        if (entry.code == kRoofingMaterials && CalculateRoofingSquares) {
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
    ScheduleRowIndex& index = indexes[schedule];
    const bool fits = index.rowCount == schedule->rowCount && index.first == schedule->firstRow &&
                      (!index.last || !index.last->next);
    if (!fits) {
        index = ScheduleRowIndex{};
        index.first = schedule->firstRow;
        for (EstimateRow* row = schedule->firstRow; row; row = row->next) {
            index.byName[FoldedRowName(row->name)].push_back(row);
            index.last = row;
        }
        index.rowCount = schedule->rowCount;
    }
    return index;
}

} // namespace

void AppendEstimateRow(EstimateRow* row, Schedule* schedule)
{
    if (!row || !schedule)
        return;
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
    ++schedule->rowCount;
    index.first = schedule->firstRow;
    index.last = row;
    index.rowCount = schedule->rowCount;
    index.byName[FoldedRowName(row->name)].push_back(row);
}

Schedule* FindSchedule(int16_t code)
{
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (s->code == code)
            return s;
    }
    return nullptr;
}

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
    const size_t n = text ? strnlen(text, fieldSize - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    field[n] = '\0';
}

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
    CopyRowText(name, sizeof name, values->name);
    bool merged = false;
    const ScheduleRowIndex& index = RowIndexOf(schedule);
    const auto named = index.byName.find(FoldedRowName(name));
    if (named != index.byName.end()) {
        for (EstimateRow* row : named->second) {
            if (!keys || keys(row, values)) {
                row->quantity += values->quantity;
                merged = true;
            }
        }
    }
    return merged ? nullptr : AddEstimateRow(code, values);
}
