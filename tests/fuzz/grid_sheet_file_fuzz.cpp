// The grid's sheet file as any program may leave it: any bytes go through
// ReadGridSheetFile, and a sheet that reads is shown, exported and written
// again.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "estimator/grid/grid_exports.h"
#include "estimator/grid/grid_sheet_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GridSheet sheet;
    if (ReadGridSheetFile(data, size, &sheet) != GridFileResult::Ok)
        return 0;
    int32_t columns = 0;
    int32_t rows = 0;
    GridDataExtent(sheet, &columns, &rows);
    // Exports walk every row up to the extent and every column up to the
    // extent or the column count: keep them small.
    if (int64_t{std::max(columns, sheet.columnCount)} * rows <= 20000) {
        ExportGridText(sheet, ",", "\r\n");
        ExportGridHtml(sheet, "Sheet");
        ExportGridExcel(sheet, "Sheet", nullptr, nullptr);
    }
    WriteGridSheetFile(sheet);
    return 0;
}
