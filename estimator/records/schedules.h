// The schedules of an estimate: 52 named groups of rows, rebuilt from a fixed
// table on every run, and the one way rows enter them: find the schedule by
// code, merge by name (letters A-Z folded) with the builder's own keys, or
// append unmerged.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kRowNameSize = 256;
constexpr size_t kRowDescriptionSize = 512;
constexpr size_t kScheduleTextSize = 128;

struct EstimateRow {
    EstimateRow* previous;
    char name[kRowNameSize];
    char description[kRowDescriptionSize];
    float quantity;
    int32_t overviewRow;
    int32_t categoryRow;
    double unitCost;
    uint32_t itemCode;
    // The ObjectKind of the element, or a finer code of its builder; the
    // worksheets group a schedule's rows by ranges of it.
    int32_t sourceKind;
    int32_t styleCode;
    float length;
    float width;
    float height;
    float pitch;
    EstimateRow* next;
};

struct Schedule {
    Schedule* previous;
    char name[kScheduleTextSize];
    int32_t rowCount;
    EstimateRow* firstRow;
    int16_t code;
    int16_t category;
    Schedule* next;
    int32_t sheetRow;
    char unitLabel[kScheduleTextSize];
    char perUnitLabel[kScheduleTextSize];
};

// Categories, each also the control id of its worksheet.
enum EstimateCategory : int16_t {
    CategoryGeneral = 100,
    CategoryFoundation = 101,
    CategoryFloor = 102,
    CategoryElectrical = 103,
    CategoryPlumbing = 104,
    CategoryRoofing = 105,
    CategoryHvac = 106,
    CategoryDeck = 107,
    CategoryLandscape = 108,
};

struct ScheduleTableEntry {
    const char* name;
    int16_t code;
    int16_t category;
    // Empty labels stay empty; a null metric pair means the imperial one.
    const char* unitImperial;
    const char* perUnitImperial;
    const char* unitMetric;
    const char* perUnitMetric;
};

constexpr int kScheduleCount = 52;
// Schedule codes that more than one builder fills.
constexpr int16_t kFramingSchedule = 20203;
constexpr int16_t kDeckFramingSchedule = 20701;
extern const ScheduleTableEntry ScheduleTable[kScheduleCount];

extern Schedule* ScheduleList;
// Raised each time the rows of ScheduleList are freed, so a builder's own
// index of rows knows when it is stale.
extern uint32_t ScheduleListGeneration;

// A zeroed schedule linked at the tail of ScheduleList; null when memory runs out.
Schedule* NewSchedule();
// Frees the list and builds the 52 schedules of ScheduleTable in the design's
// units; nothing without a current estimate and its settings.
void BuildScheduleList();
void FreeSchedules();
// A zeroed row with Quantity 1; null when memory runs out.
EstimateRow* NewEstimateRow();
void AppendEstimateRow(EstimateRow* row, Schedule* schedule);

// The first schedule of ScheduleList with the code, or null.
Schedule* FindSchedule(int16_t code);
// Byte compare with only the letters A-Z folded: bytes from 0x80 compare
// exactly, whatever the locale.
bool RowNamesMatch(const char* a, const char* b);
// The name with its letters folded as RowNamesMatch compares them: a key of rows by name.
std::string FoldedRowName(const char* name);
// Copies text into a field of fieldSize bytes, cut and always terminated.
void CopyRowText(char* field, size_t fieldSize, const char* text);

// What a builder hands in for one row; texts are cut to their fields.
struct RowValues {
    const char* name;
    const char* description;
    float quantity;
    uint32_t itemCode;
    int32_t sourceKind;
    int32_t styleCode;
    float length;
    float width;
    float height;
    float pitch;
};

// A builder's further merge keys: true when the row already in the schedule
// matches the new values besides the name.
using RowKeysMatch = bool (*)(const EstimateRow* row, const RowValues* values);

// Adds the quantity to every row of schedule `code` whose name (cut to the
// field) matches and whose keys match; without a match appends a new row.
// Returns the row made, or null when rows were merged or nothing was added.
EstimateRow* MergeEstimateRow(int16_t code, const RowValues* values, RowKeysMatch keys = nullptr);
// Appends a new row to schedule `code` without merging; null when nothing
// was added.
EstimateRow* AddEstimateRow(int16_t code, const RowValues* values);
