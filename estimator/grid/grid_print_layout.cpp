/*
 * Turns a sheet, its print options and a page size into a plan, working in sheet pixels and
 * touching no device. PlanGridPages settles the column widths first, then the scale, and splits
 * columns and rows into bands last, because the bands depend on both. Each pair of a column band
 * and a row band is one page, and GridPageBands turns a page number back into its pair.
 */
#include "estimator/grid/grid_print_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Fills each band until the next item would not fit. Sizes 40, 40, 40 in a room of 100 give 1 to 2
// and 3 to 3. The used > 0 test lets a band take its first item whatever its size, so start moves
// on every time and the loop ends.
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
                    // Sizes 40 and 300 in a room of 100 give one band, 1 to 2.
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
    if (bands.empty()) {
        // A band of 1 to 0 makes an empty sheet one page whose loops run over nothing, and keeps
        // GridPageBands from dividing by zero.
        bands.push_back({first, first - 1});
    }
    return bands;
}

}  // namespace

GridPrintOptions GridDefaultPrintOptions() {
    GridPrintOptions options{};
    options.border = 1;
    options.color = 1;
    options.grid = 1;
    options.columnHeaders = 1;
    options.rowHeaders = 1;
    options.orientation = 1;
    return options;
}

void GridPrintedExtent(const GridSheet& sheet, const GridPrintOptions& options, int32_t* lastColumn,
                       int32_t* lastRow) {
    *lastColumn = sheet.columnCount;
    *lastRow = sheet.rowCount;
    if (options.dataCellsOnly) {
        int32_t dataColumn;
        int32_t dataRow;
        GridDataExtent(sheet, &dataColumn, &dataRow);
        *lastColumn = std::min(*lastColumn, dataColumn);
        *lastRow = std::min(*lastRow, dataRow);
    }
}

int32_t GridPrintedWidth(const GridPagePlan& plan, int32_t column) {
    if (column < 0 || static_cast<size_t>(column) >= plan.widths.size()) {
        return 0;
    }
    return plan.widths[column];
}

GridPagePlan PlanGridPages(const GridSheet& sheet, const GridPrintOptions& options,
                           int32_t pageWidth, int32_t pageHeight,
                           const std::vector<GridColumnContent>& content) {
    int32_t lastColumn;
    int32_t lastRow;
    GridPrintedExtent(sheet, options, &lastColumn, &lastRow);
    GridPagePlan plan;
    plan.widths.assign(static_cast<size_t>(std::max(0, lastColumn)) + 1, 0);
    plan.widths[0] = options.rowHeaders ? GridColumnWidth(sheet, 0) : 0;
    const int32_t numbers = plan.widths[0];
    int64_t across = numbers;
    for (int32_t c = 1; c <= lastColumn; ++c) {
        plan.widths[c] = GridColumnHidden(sheet, c) ? 0 : GridColumnWidth(sheet, c);
        across += plan.widths[c];
    }
    if (across > pageWidth && pageWidth > 0) {
        // Too wide as shown: each measured column narrows to its content.
        across = numbers;
        for (int32_t c = 1; c <= lastColumn; ++c) {
            // A width below 0, or a column past the end of content, leaves the shown width; a
            // measured one can only narrow a column, never widen it.
            if (static_cast<size_t>(c) < content.size() && content[c].width >= 0) {
                plan.widths[c] = std::min(plan.widths[c], content[c].width);
            }
            across += plan.widths[c];
        }
    }
    if (across > pageWidth && pageWidth > 0) {
        int32_t widest = 0;
        // With no content nothing is found, so a plan without measurements cuts no column. Among
        // equally wide ones the leftmost is taken.
        for (int32_t c = 1; c <= lastColumn && static_cast<size_t>(c) < content.size(); ++c) {
            if (content[c].text && content[c].width >= 0 &&
                (widest == 0 || plan.widths[c] > plan.widths[widest])) {
                widest = c;
            }
        }
        if (widest > 0) {
            const int32_t width = plan.widths[widest];
            // What the other columns leave over. On a page of 720 with a text column of 500 and
            // 400 of others, the cut is 320 and all fits. With 600 of others only 120 is left, so
            // the cut stops at 720 / 3 = 240 and the total is 840.
            const int64_t room = pageWidth - (across - width);
            const int32_t cut = static_cast<int32_t>(
                std::min<int64_t>(width, std::max<int64_t>(room, std::min(width, pageWidth / 3))));
            if (cut < width) {
                plan.widths[widest] = cut;
                plan.cutColumn = widest;
                across -= width - cut;
            }
        }
    }
    auto columnWidth = [&](int32_t c) { return GridPrintedWidth(plan, c); };
    // The page as the sheet's pixels see it at the scale.
    int32_t width = pageWidth;
    int32_t height = pageHeight;
    if (across > pageWidth && pageWidth > 0) {
        // That 840 on 720 gives a scale of 0.857, and a page height of 960 then holds 1120 sheet
        // pixels. Below the smallest scale the width becomes four times the page's, and the
        // columns split into several bands.
        const double fit = static_cast<double>(pageWidth) / static_cast<double>(across);
        plan.scale = std::max(kGridSmallestPrintScale, fit);
        // Fitted, the columns take the page's width exactly: no rounding
        // may push the last one onto a page of its own.
        width = fit >= kGridSmallestPrintScale ? static_cast<int32_t>(across)
                                               : static_cast<int32_t>(pageWidth / plan.scale);
        height = static_cast<int32_t>(std::min<double>(pageHeight / plan.scale, INT32_MAX));
    }
    // Row numbers and the header row repeat on each page, so their size comes off the room for the
    // cells. At least 1 is kept even if they fill the page.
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
    // With 3 row bands, page 4 is column band 1 and row band 1.
    const int32_t down = static_cast<int32_t>(plan.rowBands.size());
    *columns = plan.columnBands[page / down];
    *rows = plan.rowBands[page % down];
    return true;
}
