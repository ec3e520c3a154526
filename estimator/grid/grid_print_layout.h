// Printing's portable half: the print-options record the callers hand over
// and the split of a sheet into pages.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "estimator/grid/grid_sheet.h"

// Handed by address; zeros in the reserved bytes mean the defaults.
struct GridPrintOptions {
    int32_t border;          // a frame around the printed cells
    int32_t shadows;         // shaded headers
    int32_t color;           // cell colours; 0 prints black on white
    int32_t grid;            // grid lines between cells
    int32_t columnHeaders;   // the header row on every page
    int32_t rowHeaders;      // the row-number column on every page
    int32_t dataCellsOnly;   // only up to the last row and column holding a value
    int16_t pageRange;       // 0: every page
    int16_t reserved16;
    int32_t reserved[9];
    int16_t reserved16b;
    int16_t orientation;     // 1 portrait, 2 landscape, 0 the printer's own
};
static_assert(offsetof(GridPrintOptions, pageRange) == 28, "print options layout");
static_assert(offsetof(GridPrintOptions, orientation) == 70, "print options layout");
static_assert(sizeof(GridPrintOptions) == 72, "print options layout");

constexpr double kGridSmallestPrintScale = 0.25;

// What a grid prints with no options handed over.
GridPrintOptions GridDefaultPrintOptions();

struct GridPageBand {
    int32_t first = 0;  // first column or row of the band
    int32_t last = 0;   // last, included
};

// What a column holds, as printing measures it in the sheet's pixels: its
// widest text, the header's included, with the cell's padding. A width below
// 0 is not measured (pictures): the column prints as wide as it is shown.
// Only a column of texts alone may be cut; numbers never are.
struct GridColumnContent {
    int32_t width = -1;
    bool text = false;
};

struct GridPagePlan {
    std::vector<GridPageBand> columnBands;  // left to right
    std::vector<GridPageBand> rowBands;     // top to bottom
    // Printed width of each column from 0 (the row numbers), in the sheet's
    // pixels: hidden columns 0.
    std::vector<int32_t> widths;
    // The text column cut to what the page leaves it, its long texts ending
    // in an ellipsis; 0 when none was cut.
    int32_t cutColumn = 0;
    // The sheet is printed this much smaller so that its columns fit across
    // the page, a row's text beside its numbers; 1 when they fit as they are.
    double scale = 1.0;
    int32_t PageCount() const {
        return static_cast<int32_t>(columnBands.size() * rowBands.size());
    }
};

// Splits the printed cells into pages of the given size (in the sheet's
// pixels). Columns that fit across the page print as they are shown; wider
// together, each measured column prints no wider than its content. When they
// are still wider than the page, the widest text column gives up what the
// page lacks, down to a third of the page's width; only what still does not
// fit is shrunk to the page's width, down to kGridSmallestPrintScale, and a
// sheet wider still is split across pages. Pages run down first, then
// across. An empty sheet is one page. content is indexed by column; columns
// past its end print as shown.
GridPagePlan PlanGridPages(const GridSheet& sheet, const GridPrintOptions& options,
                           int32_t pageWidth, int32_t pageHeight,
                           const std::vector<GridColumnContent>& content = {});
// The printed cells' last column and row: the counts, or with Data Cells
// Only the last holding a value.
void GridPrintedExtent(const GridSheet& sheet, const GridPrintOptions& options, int32_t* lastColumn,
                       int32_t* lastRow);
// A column's printed width in the plan; 0 outside it.
int32_t GridPrintedWidth(const GridPagePlan& plan, int32_t column);
// The column and row bands of page (from 0); false past the last.
bool GridPageBands(const GridPagePlan& plan, int32_t page, GridPageBand* columns, GridPageBand* rows);
