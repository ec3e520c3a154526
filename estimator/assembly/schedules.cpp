/*
 * Owns the linked list of schedules and their rows, frees it, and counts the sheet rows its
 * overview takes. It also finds the description file of a custom material.
 */
#include "estimator/assembly/schedules.h"

#include "estimator/app/catalogues.h"
#include "estimator/app/texture_registry.h"

#include <cstdlib>

Schedule* ScheduleList = nullptr;
int32_t SheetRowCount = 1;

void BuildScheduleList()
{
    FreeSchedules();
}

void BuildEstimate() {}

void CountOverviewSheetRows()
{
    int32_t rows = 0;
    for (int16_t category = 100; category <= 108; ++category) {
        bool any = false;
        for (const Schedule* s = ScheduleList; s; s = s->next) {
            if (s->category != category || !s->firstRow)
                continue;
            any = true;
            // Two schedules of 2 and 5 rows in category 100 take 5 + 8, and the category itself
            // adds 3, giving 16. In category 108 they would take 14.
            rows += s->rowCount + 3;
        }
        if (any)
            rows += 1 + (category != 108 ? 2 : 0);
    }
    SheetRowCount = rows < 1 ? 1 : rows;
}

void FreeSchedules()
{
    Schedule* s = ScheduleList;
    ScheduleList = nullptr;
    while (s) {
        // The links are read before their node is freed.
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

bool GetMaterialInfoPath(int32_t material, char* path, int pathSize)
{
    // A palette id has to be resolved first, since the test below is on the real material id.
    if (IsPaletteMaterialId(material))
        material = ResolvePaletteMaterial(material);
    if (material >= kFirstCustomTextureId)
        return GetCustomMaterialInfoPath(material, path, pathSize);
    return false;
}
