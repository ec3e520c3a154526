/*
 * Maps a worksheet row number back to its estimate row by walking ScheduleList and each schedule's
 * rows in list order. Sheet 100 compares overviewRow across every schedule, while sheets 101 to
 * 108 compare categoryRow on schedules of that category alone. Nothing is cached, so a lookup is
 * as current as the row numbers stored in the rows.
 */
#include "estimator/document/sheet_rows.h"

#include "estimator/records/schedules.h"

#include <cstring>

namespace {

constexpr int16_t kOverview = 100;

int32_t RowOnSheet(const EstimateRow* row, int16_t category)
{
    return category == kOverview ? row->overviewRow : row->categoryRow;
}

bool OnSheet(const Schedule* s, int16_t category)
{
    return category == kOverview || s->category == category;
}

} // namespace

EstimateRow* FindSheetRow(int16_t category, int32_t sheetRow)
{
    if (category < kOverview || category > 108)
        return nullptr;
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (!OnSheet(s, category))
            continue;
        for (EstimateRow* row = s->firstRow; row; row = row->next) {
            if (RowOnSheet(row, category) == sheetRow)
                return row;
        }
    }
    return nullptr;
}

bool FetchSheetRowTip(int16_t category, RowTipRequest* request)
{
    if (!request)
        return false;
    // The options are set before the range checks, so a refused request still comes back with all
    // three at 1.
    for (int16_t& option : request->options)
        option = 1;
    if (request->column < 1 || request->column > 2 || category < kOverview || category > 108)
        return false;
    for (Schedule* s = ScheduleList; s; s = s->next) {
        if (!OnSheet(s, category))
            continue;
        for (EstimateRow* row = s->firstRow; row; row = row->next) {
            if (RowOnSheet(row, category) == request->row) {
                if (request->text && request->textSize > 0) {
                    const size_t limit = static_cast<size_t>(request->textSize) - 1;
                    // The smaller of the caller's room and the name field bounds the copy: a
                    // textSize of 10 gives at most 9 bytes and the terminator.
                    const size_t n = strnlen(row->name, limit < sizeof row->name - 1 ? limit : sizeof row->name - 1);
                    std::memcpy(request->text, row->name, n);
                    request->text[n] = '\0';
                }
                if (request->showFlag)
                    *request->showFlag = 1;
                return true;
            }
            // The overview hides the tip of every row it passes; a category
            // sheet leaves the flag as it came.
            if (category == kOverview && request->showFlag)
                *request->showFlag = 0;
        }
    }
    return false;
}
