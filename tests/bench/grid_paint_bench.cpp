// The grid's painting under Wine against plain text output of the same
// visible cells, in the same run: a 3,000-row overview sheet laid out by the
// estimator and repainted, the repaint alone, and the repaint after a page
// down.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_ratio.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/document/sheet_colors.h"
#include "estimator/grid/grid_control.h"
#include "estimator/grid/grid_text.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/worksheet_grids.h"

namespace {

// One grid window of the sheet's size, made once for the whole run.
HWND Grid()
{
    // The window is made on the first call and kept for the process, so column widths, active cell
    // and scroll position carry over from one benchmark to the next.
    static HWND grid = [] {
        RegisterGridControlClasses(GetModuleHandleA(nullptr));
        HWND window = CreateWindowA("fpSpread35", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        GridSetColumnWidthPixelsOf(window, 2, 400);
        return window;
    }();
    return grid;
}

// An estimate of about `rows` overview rows: six schedules in each
// category, their rows alike, laid out on the overview as a run leaves it.
void Fill(HWND grid, int32_t rows)
{
    static int32_t built = 0;
    // Schedules are rebuilt only when the row count differs from the last call's; otherwise the
    // call goes straight on to the layout.
    if (built != rows) {
        FreeSchedules();
        // For 3000 rows this gives 3000 / 54 - 3 = 52 estimate rows per schedule. Below 216 rows
        // it is zero or less and the schedules stay without rows.
        const int32_t perSchedule = rows / 54 - 3;
        char name[64];
        for (int16_t category = CategoryGeneral; category <= CategoryLandscape; ++category) {
            for (int k = 0; k < 6; ++k) {
                Schedule* s = NewSchedule();
                s->category = category;
                // The category sets the hundreds and k the units, so codes differ between
                // schedules: category 101 with k = 3 gives 20103.
                s->code = static_cast<int16_t>(20000 + (category - 100) * 100 + k);
                std::snprintf(s->name, sizeof s->name, "Schedule %d.%d", category, k);
                // \xB1 is the plus-minus sign in Windows-1252. The closing bracket is no hex
                // digit, so the escape ends there.
                std::snprintf(s->unitLabel, sizeof s->unitLabel, "sq.ft.(\xB1)");
                std::snprintf(s->perUnitLabel, sizeof s->perUnitLabel, "per sq.ft.");
                for (int32_t i = 0; i < perSchedule; ++i) {
                    EstimateRow* row = NewEstimateRow();
                    std::snprintf(name, sizeof name, "Estimate row %d of schedule %d", i, k);
                    std::snprintf(row->name, sizeof row->name, "%s", name);
                    // Quantities repeat every 40 rows while the unit cost keeps rising: row 50
                    // gets 10.5 and 62.5.
                    row->quantity = static_cast<float>(i % 40) + 0.5f;
                    row->unitCost = i * 1.25;
                    AppendEstimateRow(row, s);
                }
            }
        }
        CountOverviewSheetRows();
        built = rows;
    }
    WorksheetGrids[0] = grid;
    CurrentWorksheet = grid;
    // Rows are formatted on the first call only, with SheetRowCount as it stands then. All
    // benchmarks here use 3000 rows, so one pass serves them.
    static bool formatted = false;
    if (!formatted) {
        FormatWorksheetRows(*GridSheetOf(grid), SheetRowCount, MoneyCharacters{'$', '.', ','});
        GridSheetChangedOf(grid);
        formatted = true;
    }
    LayOutCurrentWorksheet();
}

// Invalidates the whole client area without erasing it, then UpdateWindow paints at once instead
// of waiting for the message loop. GdiFlush pushes out batched drawing calls, so that they fall
// inside the timing.
void Repaint(HWND grid)
{
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
    GdiFlush();
}

// The cells the grid shows, as plain opaque text, one call each.
void BM_PlainText(benchmark::State& state)
{
    HWND grid = Grid();
    Fill(grid, static_cast<int32_t>(state.range(0)));
    Repaint(grid);
    int32_t widths[6];
    for (int32_t c = 0; c <= 5; ++c) GridGetColumnWidthPixelsOf(grid, c, &widths[c]);
    const int32_t height = GridSheetOf(grid)->defaultRowHeight;
    RECT client;
    GetClientRect(grid, &client);
    char buffer[128];
    for (auto _ : state) {
        HDC dc = GetDC(grid);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // Starts one row height down, leaving the header's strip free, and goes on to the bottom
        // edge, so a row cut off there is still drawn.
        for (int32_t row = 1, y = height; y < client.bottom; ++row, y += height) {
            int32_t x = widths[0];
            for (int32_t c = 1; c <= 5 && x < client.right; ++c) {
                // Fetching and converting the text is part of the timed baseline, not only the
                // drawing.
                GridGetTextOf(grid, c, row, buffer, sizeof buffer);
                const std::u16string wide = Cp1252ToUtf16(buffer);
                RECT cell{x, y, x + widths[c], y + height};
                ExtTextOutW(dc, x + 2, y + 2, ETO_OPAQUE | ETO_CLIPPED, &cell,
                            reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<UINT>(wide.size()), nullptr);
                x += widths[c];
            }
        }
        SelectObject(dc, old);
        ReleaseDC(grid, dc);
        GdiFlush();
    }
}

void BM_Repaint(benchmark::State& state)
{
    HWND grid = Grid();
    Fill(grid, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) Repaint(grid);
}

void BM_RepaintAfterPageDown(benchmark::State& state)
{
    HWND grid = Grid();
    const auto rows = static_cast<int32_t>(state.range(0));
    Fill(grid, rows);
    GridSetActiveCellOf(grid, 2, 1);
    for (auto _ : state) {
        int32_t column, row;
        GridGetActiveCellOf(grid, &column, &row);
        // With 3000 rows, an active row beyond 2900 sends the grid back to the top. The jump and
        // its repaint run with the timer paused, so only page downs count.
        if (row > rows - 100) {
            state.PauseTiming();
            GridSetActiveCellOf(grid, 2, 1);
            SendMessageA(grid, WM_VSCROLL, SB_TOP, 0);
            Repaint(grid);
            state.ResumeTiming();
        }
        // SendMessageA returns after the window has handled the key, so UpdateWindow then paints
        // whatever area the move left invalid.
        SendMessageA(grid, WM_KEYDOWN, VK_NEXT, 0);
        UpdateWindow(grid);
        GdiFlush();
    }
}

void BM_LayOutAndRepaint(benchmark::State& state)
{
    HWND grid = Grid();
    for (auto _ : state) {
        // Once the schedules exist for this row count, Fill repeats only the layout, so the loop
        // measures layout plus repaint.
        Fill(grid, static_cast<int32_t>(state.range(0)));
        Repaint(grid);
    }
}

BENCHMARK(BM_PlainText)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Repaint)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RepaintAfterPageDown)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayOutAndRepaint)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_RATIO(BM_Repaint, BM_PlainText, 3.0);
BENCHMARK_RATIO(BM_RepaintAfterPageDown, BM_PlainText, 3.0);
// The wider limit goes with a loop that lays the sheet out as well as painting it.
BENCHMARK_RATIO(BM_LayOutAndRepaint, BM_PlainText, 10.0);

} // namespace
