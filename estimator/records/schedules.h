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
// The schedules' codes (ScheduleCode), in the table's order; no other value names a schedule.
constexpr int16_t kSquareFootageSchedule = 20000;       // Construction Square Footage Cost
constexpr int16_t kPierSchedule = 20101;                // Foundation Pier Schedule
constexpr int16_t kStrandSchedule = 20100;              // Post-Tension Strand Cost
constexpr int16_t kConcreteSlabSchedule = 20102;        // Concrete Slab Schedule
constexpr int16_t kConcreteWallSchedule = 20103;        // Concrete Wall Schedule
constexpr int16_t kLibraryObjectSchedule = 20050;       // Shapewright Schedule
constexpr int16_t kAccessorySchedule = 20216;           // Accessories Schedule
constexpr int16_t kFireplaceSchedule = 20218;           // Fireplace Schedule
constexpr int16_t kWindowSchedule = 20200;              // Window Schedule
constexpr int16_t kDoorSchedule = 20201;                // Door Schedule
constexpr int16_t kCabinetSchedule = 20202;             // Cabinet Schedule
constexpr int16_t kFramingSchedule = 20203;             // Framing Schedule
constexpr int16_t kHeaderSchedule = 20204;              // Window/Door Header Schedule
constexpr int16_t kCustomWallSchedule = 20105;          // Custom Wall Schedule
constexpr int16_t kWallTrimSchedule = 20206;            // Wall Trim Schedule
constexpr int16_t kPanelingSchedule = 20207;            // Library Paneling Schedule
constexpr int16_t kWainscotSchedule = 20208;            // Wainscot Schedule
constexpr int16_t kWallCoveringSchedule = 20209;        // Wall Covering Schedule
constexpr int16_t kFloorCeilingSchedule = 20210;        // Floor/Ceiling Material Schedule
constexpr int16_t kOpeningTrimSchedule = 20211;         // Window/Door Trim Schedule
constexpr int16_t kDryWallSchedule = 20212;             // Dry Wall Schedule
constexpr int16_t kInsulationSchedule = 20213;          // Insulation Schedule
constexpr int16_t kStairsSchedule = 20214;              // Stairs Schedule
constexpr int16_t kRailingSchedule = 20215;             // Railing Schedule
constexpr int16_t kSwitchSchedule = 20300;              // Electrical Switch Schedule
constexpr int16_t kLightingSchedule = 20301;            // Lighting Schedule
constexpr int16_t kReceptacleSchedule = 20302;          // Electrical Receptacle Schedule
constexpr int16_t kElectricalComponentSchedule = 20303; // Electrical Components Schedule
constexpr int16_t kPlumbingSchedule = 20400;            // Plumbing Schedule
constexpr int16_t kRoofingSchedule = 20500;             // Roofing Materials Schedule
constexpr int16_t kTrussSchedule = 20501;               // Roof Truss Schedule
constexpr int16_t kRafterSchedule = 20502;              // Roof Rafter Schedule
constexpr int16_t kSkylightSchedule = 20503;            // SkyLight Schedule
constexpr int16_t kDuctSchedule = 20600;                // Duct Schedule
constexpr int16_t kHvacComponentSchedule = 20601;       // HVAC Component Schedule
constexpr int16_t kDeckSchedule = 20700;                // Deck Schedule
constexpr int16_t kDeckFramingSchedule = 20701;         // Deck Framing Schedule
constexpr int16_t kDeckStairsSchedule = 20702;          // Deck Stairs Schedule
constexpr int16_t kDeckRailingSchedule = 20704;         // Deck Railing Schedule
constexpr int16_t kDeckSkirtSchedule = 20705;           // Deck Skirt Trim Schedule
constexpr int16_t kDeckBalusterSchedule = 20703;        // Deck Baluster Schedule
constexpr int16_t kDeckStepsSchedule = 20706;           // Deck Steps Schedule
constexpr int16_t kLotSchedule = 20800;                 // Landscape Lot Cost
constexpr int16_t kPlantSchedule = 20801;               // Landscape Plant Schedule
constexpr int16_t kGroundFillSchedule = 20802;          // Ground Fill Schedule
constexpr int16_t kPathwaySchedule = 20803;             // Pathways/Driveways Schedule
constexpr int16_t kEdgingSchedule = 20804;              // Edging Schedule
constexpr int16_t kFenceSchedule = 20805;               // Fence Schedule
constexpr int16_t kGateAndPostSchedule = 20806;         // Gate And Fence Post Schedule
constexpr int16_t kMiscLandscapeSchedule = 20808;       // Misc Landscape
constexpr int16_t kPoolSchedule = 20809;                // Swimming Pool Schedule
constexpr int16_t kRetainingWallSchedule = 20807;       // Retaining Walls Schedule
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
