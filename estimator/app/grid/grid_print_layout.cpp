/*
 * Splits a sheet into printed pages. PlanGridPages fixes the last column and row, shrinks the
 * scale when the columns are wider than the page, and has Bands cut columns and rows separately
 * into runs that fit. A page is one column band crossed with one row band, and GridPageBands turns
 * a page number into that pair.
 */
#include "estimator/app/grid/grid_print_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Fills each band until the next item would overflow it. With room 100, sizes 40, 50, 30 give
// bands 1 to 2 and 3 to 3, while 40, 250 share one band. A band takes its first item whatever the
// size, so the outer loop moves on.
template <typename SizeFn>
std::vector<GridPageBand> Bands(int32_t first, int32_t last, int32_t room, SizeFn size) {
    std::vector<GridPageBand> bands;
    int32_t start = first;
    while (start <= last) {
        int32_t used = 0;
        int32_t end = start;
        for (int32_t i = start; i <= last; ++i) {
            const int32_t s = size(i);
            if (used > 0 && used + s > room) {
                // One wider than any page is cut at this page's edge rather
                // than left alone on a page of its own.
                if (s > room) {
                    end = i;
                }
                break;
            }
            used += s;
            end = i;
        }
        bands.push_back({start, end});
        start = end + 1;
    }
    // An empty range still gets one band, its end below its start, so GridPageBands has a row band
    // count to divide by.
    if (bands.empty()) {
        bands.push_back({first, first - 1});
    }
    return bands;
}

}  // namespace

GridPrintOptions GridDefaultPrintOptions() {
    // The braces zero the rest, so shadows and dataCellsOnly start switched off.
    GridPrintOptions options{};
    options.border = 1;
    options.color = 1;
    options.grid = 1;
    options.columnHeaders = 1;
    options.rowHeaders = 1;
    options.orientation = 1;
    return options;
}

GridPagePlan PlanGridPages(const GridSheet& sheet, const GridPrintOptions& options,
                           int32_t pageWidth, int32_t pageHeight) {
    int32_t lastColumn = sheet.columnCount;
    int32_t lastRow = sheet.rowCount;
    if (options.dataCellsOnly) {
        int32_t dataColumn;
        int32_t dataRow;
        GridDataExtent(sheet, &dataColumn, &dataRow);
        lastColumn = std::min(lastColumn, dataColumn);
        lastRow = std::min(lastRow, dataRow);
    }
    auto columnWidth = [&](int32_t c) { return GridColumnHidden(sheet, c) ? 0 : GridColumnWidth(sheet, c); };
    const int32_t numbers = options.rowHeaders ? GridColumnWidth(sheet, 0) : 0;
    int64_t across = numbers;
    for (int32_t c = 1; c <= lastColumn; ++c) {
        across += columnWidth(c);
    }
    GridPagePlan plan;
    // The page as the sheet's pixels see it at the scale.
    int32_t width = pageWidth;
    int32_t height = pageHeight;
    if (across > pageWidth && pageWidth > 0) {
        // 1250 of columns on a page 1000 wide and 1500 high fit at 0.8, if the smallest scale
        // allows it, and the page then holds 1250 by 1875. Held at the smallest scale, the columns
        // spread over several pages.
        const double fit = static_cast<double>(pageWidth) / static_cast<double>(across);
        plan.scale = std::max(kGridSmallestPrintScale, fit);
        // Fitted, the columns take the page's width exactly: no rounding
        // may push the last one onto a page of its own.
        width = fit >= kGridSmallestPrintScale ? static_cast<int32_t>(across)
                                               : static_cast<int32_t>(pageWidth / plan.scale);
        height = static_cast<int32_t>(std::min<double>(pageHeight / plan.scale, INT32_MAX));
    }
    // The header column and row take their space from every page, and at least 1 is left for
    // cells.
    const int32_t roomAcross = std::max(1, width - numbers);
    const int32_t roomDown =
        std::max(1, height - (options.columnHeaders ? GridRowHeight(sheet, kGridHeaderRow) : 0));
    plan.columnBands = Bands(1, lastColumn, roomAcross, columnWidth);
    plan.rowBands = Bands(1, lastRow, roomDown, [&](int32_t r) { return GridRowHeight(sheet, r); });
    return plan;
}

bool GridPageBands(const GridPagePlan& plan, int32_t page, GridPageBand* columns, GridPageBand* rows) {
    if (page < 0 || page >= plan.PageCount()) {
        return false;
    }
    // Pages run down the rows before moving across: with 3 row bands, page 4 is column band 1 and
    // row band 1, all counted from 0.
    const int32_t down = static_cast<int32_t>(plan.rowBands.size());
    *columns = plan.columnBands[page / down];
    *rows = plan.rowBands[page % down];
    return true;
}
