// The schedules of the current estimate and the estimate run over every
// floor and element. Until the schedule table and the builders are built, a
// run leaves the list empty: no schedule, no row.
#pragma once
#include <cstdint>

struct EstimateRow {
    char name[256];
    float quantity;
    int32_t overviewRow;
    int32_t categoryRow;
    double unitCost;
    uint32_t itemCode;
    int32_t plantType;
    EstimateRow* next;
};

struct Schedule {
    char name[128];
    int32_t rowCount;
    EstimateRow* firstRow;
    int16_t code;
    int16_t category;
    Schedule* next;
    char unitLabel[128];
    char perUnitLabel[128];
};

extern Schedule* ScheduleList;
// The sheet rows the overview needs, set by CountOverviewSheetRows.
extern int32_t SheetRowCount;

void BuildScheduleList();
void BuildEstimate();
void CountOverviewSheetRows();
void FreeSchedules();
// The material's description file in the texture library; false when there
// is none.
bool GetMaterialInfoPath(int32_t material, char* path, int pathSize);
