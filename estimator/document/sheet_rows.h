// Finding the estimate row behind a worksheet row: the overview numbers its
// rows across every schedule, a category sheet across that category's.
#pragma once
#include <cstdint>

struct EstimateRow;

// The first row on the sheet of category (100 the overview) at sheetRow, or null.
EstimateRow* FindSheetRow(int16_t category, int32_t sheetRow);

struct RowTipRequest {
    int32_t column;
    int32_t row;
    char* text;          // receives the description, cut to textSize - 1 bytes
    int32_t textSize;
    uint8_t* showFlag;
    int16_t options[3];
};

// Fills the tip of the row under the mouse on the sheet of category; false
// when the sheet gives no tip for that place.
bool FetchSheetRowTip(int16_t category, RowTipRequest* request);
