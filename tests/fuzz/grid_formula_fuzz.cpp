// Cell formulas as a sheet file may carry them: the input's lines become
// the formulas of a small sheet, one line a cell row by row across five
// columns, among a few numbers; every cell is then read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "estimator/grid/grid_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GridSheet sheet;
    GridSetColumnCount(sheet, 5);
    GridSetRowCount(sheet, 8);
    for (int32_t row = 1; row <= 8; ++row)
        GridSetNumber(sheet, 3, row, row * 1.5);
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int32_t cell = 0; cell < 40 && start <= text.size(); ++cell) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        GridSetFormula(sheet, 1 + cell % 5, 1 + cell / 5, text.substr(start, end - start));
        start = end + 1;
    }
    for (int32_t row = 1; row <= 8; ++row) {
        for (int32_t column = 1; column <= 5; ++column) {
            double value;
            GridGetNumber(sheet, column, row, &value);
        }
    }
    return 0;
}
