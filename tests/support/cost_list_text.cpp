/*
 * Turns each sheet row into one line of text by testing in turn for a heading, an empty name and
 * an item.
 */
#include "cost_list_text.h"

#include "estimator/document/cost_list_rows.h"
#include "estimator/grid/grid_sheet.h"

#include <cstdio>

std::vector<std::string> CostListText(const GridSheet& sheet)
{
    std::vector<std::string> rows;
    for (int32_t r = 1; r < sheet.rowCount; ++r) {
        const std::string text = GridGetText(sheet, 1, r);
        // Tested before the empty name, so a heading without a name still shows as "# |label".
        if (IsCostHeadingRow(sheet, r)) {
            rows.push_back("# " + text + "|" + GridGetText(sheet, 2, r));
            continue;
        }
        if (text.empty()) {
            rows.push_back("");
            continue;
        }
        double value = 0.0;
        std::string cost;
        if (GridGetNumber(sheet, 2, r, &value)) {
            char number[32];
            // %g keeps six significant digits, so 1234567 reads 1.23457e+06 and closer prices can
            // compare equal.
            std::snprintf(number, sizeof number, "%g", value);
            cost = number;
        } else if (GridCellHasValue(sheet, 2, r)) {
            cost = "~" + GridGetText(sheet, 2, r);
        }
        rows.push_back(text + "=" + cost);
    }
    return rows;
}
