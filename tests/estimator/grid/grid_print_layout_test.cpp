// How a worksheet's columns share a printed page: as shown when they fit,
// else narrowed to their content, the widest text cut, and only then shrunk.
#include <gtest/gtest.h>

#include <vector>

#include "estimator/grid/grid_print_layout.h"

namespace {

// A worksheet as a wide window leaves it: row numbers 30, Tool 35, a
// Description of 1500, Unit Cost and Quantity 70, Total Cost 84.
GridSheet WideSheet(int32_t description = 1500) {
    GridSheet sheet;
    GridSetColumnCount(sheet, 5);
    GridSetRowCount(sheet, 10);
    const int32_t widths[] = {30, 35, description, 70, 70, 84};
    for (int32_t c = 0; c <= 5; ++c) GridColumnAt(sheet, c)->width = widths[c];
    return sheet;
}

GridPrintOptions Everything() {
    GridPrintOptions options = GridDefaultPrintOptions();
    options.rowHeaders = 1;
    options.columnHeaders = 1;
    return options;
}

TEST(GridPrintLayout, ColumnsShareThePageBeforeAnythingShrinks)
{
    // Measured content of columns 1 to 5 (index 0 unused); -1 a picture.
    const GridColumnContent picture{-1, false};
    const GridColumnContent numbers[] = {{62, false}, {55, false}, {80, false}};
    struct Case {
        const char* what;
        int32_t description;  // shown width
        GridColumnContent text;
        int32_t pageWidth;
        std::vector<int32_t> widths;  // printed, columns 0 to 5
        int32_t cut;
        double scale;
    };
    const Case cases[] = {
        {"fits as shown: nothing changes", 400, {300, true}, 720, {30, 35, 400, 70, 70, 84}, 0, 1.0},
        {"too wide: each column narrows to its content", 1500, {300, true}, 720, {30, 35, 300, 62, 55, 80}, 0,
         1.0},
        {"a longer description is cut to what the page leaves", 1500, {900, true}, 720,
         {30, 35, 458, 62, 55, 80}, 2, 1.0},
        {"landscape leaves it more", 1500, {900, true}, 960, {30, 35, 698, 62, 55, 80}, 2, 1.0},
        {"content wider than shown prints as shown", 500, {900, true}, 720, {30, 35, 458, 62, 55, 80}, 2, 1.0},
        // A third of 300 is 100: 30 + 35 + 100 + 197 = 362 across.
        {"a narrow page cuts to a third, then shrinks", 1500, {900, true}, 300, {30, 35, 100, 62, 55, 80}, 2,
         300.0 / 362.0},
        {"numbers are never cut", 1500, {900, false}, 720, {30, 35, 900, 62, 55, 80}, 0, 720.0 / 1162.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GridSheet sheet = WideSheet(c.description);
        const std::vector<GridColumnContent> content = {{}, picture, c.text, numbers[0], numbers[1], numbers[2]};
        const GridPagePlan plan = PlanGridPages(sheet, Everything(), c.pageWidth, 960, content);
        EXPECT_EQ(plan.widths, c.widths);
        EXPECT_EQ(plan.cutColumn, c.cut);
        EXPECT_NEAR(plan.scale, c.scale, 1e-9);
        ASSERT_EQ(plan.columnBands.size(), 1u);
        EXPECT_EQ(plan.columnBands[0].last, 5);
    }
}

TEST(GridPrintLayout, UnmeasuredAndHiddenColumnsPrintAsShown)
{
    GridSheet sheet = WideSheet();
    GridColumnAt(sheet, 3)->hidden = true;
    // Nothing measured: the shown widths shrink together to the page.
    GridPagePlan plan = PlanGridPages(sheet, Everything(), 720, 960);
    EXPECT_EQ(plan.widths, (std::vector<int32_t>{30, 35, 1500, 0, 70, 84}));
    EXPECT_EQ(plan.cutColumn, 0);
    EXPECT_NEAR(plan.scale, 720.0 / 1719.0, 1e-9);
    // Only the Description measured; without row headers their 30 are not counted.
    GridPrintOptions options = Everything();
    options.rowHeaders = 0;
    plan = PlanGridPages(sheet, options, 720, 960, {{}, {}, {1000, true}});
    EXPECT_EQ(plan.widths, (std::vector<int32_t>{0, 35, 531, 0, 70, 84}));
    EXPECT_EQ(plan.cutColumn, 2);
    EXPECT_EQ(plan.scale, 1.0);
}

}  // namespace
