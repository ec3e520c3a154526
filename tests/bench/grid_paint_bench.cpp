// The grid's painting under Wine against plain text output of the same
// visible cells, in the same run: a 3,000-row sheet filled and repainted, the
// repaint alone, and the repaint after a page down.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_ratio.h"
#include "estimator/app/grid/grid_control.h"
#include "estimator/app/grid/grid_text.h"

namespace {

// One grid window of the sheet's size, made once for the whole run.
HWND Grid()
{
    static HWND grid = [] {
        RegisterGridControlClasses(GetModuleHandleA(nullptr));
        HWND window = CreateWindowA("fpSpread35", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        GridSetColumnWidthPixelsOf(window, 2, 400);
        return window;
    }();
    return grid;
}

// What a layout writes: headings, names, unit costs, quantities and formulas.
void Fill(HWND grid, int32_t rows)
{
    GridSetColumnCountOf(grid, 5);
    GridSetRowCountOf(grid, rows);
    GridCellType money, whole, text;
    GridMakeNumberType(&money, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', '.', ',');
    GridMakeNumberType(&whole, 8194, 12, 0, -999999999999.99, 999999999999.99, '$', '.', ',');
    GridMakeStaticTextType(&text, 9);
    GridSetRangeColorOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, RGB(255, 255, 255), RGB(0, 0, 0));
    GridSetRangeTypeOf(grid, 2, 1, 2, rows, &text);
    GridSetRangeTypeOf(grid, 3, 1, 3, rows, &money);
    GridSetRangeTypeOf(grid, 4, 1, 4, rows, &whole);
    GridSetRangeTypeOf(grid, 5, 1, 5, rows, &money);
    GridLockRangeOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, 1);
    char name[64];
    for (int32_t row = 1; row <= rows; ++row) {
        if (row % 12 == 1) {
            std::snprintf(name, sizeof name, "Schedule %d", row / 12);
            GridSetTextOf(grid, 2, row, name);
            GridSetRangeColorOf(grid, 1, row, 5, row, RGB(166, 202, 240), RGB(0, 0, 0));
            continue;
        }
        std::snprintf(name, sizeof name, "Estimate row %d", row);
        GridSetTextOf(grid, 2, row, name);
        GridLockCellOf(grid, 3, row, 0);
        GridSetCellColorOf(grid, 3, row, RGB(224, 255, 224), RGB(0, 0, 0));
        GridSetFormulaOf(grid, 5, row, "product(C#:D#)", 1);
        GridSetWholeNumberOf(grid, 4, row, row % 40);
        GridSetNumberOf(grid, 3, row, row * 1.25);
    }
}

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
        for (int32_t row = 1, y = height; y < client.bottom; ++row, y += height) {
            int32_t x = widths[0];
            for (int32_t c = 1; c <= 5 && x < client.right; ++c) {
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
        if (row > rows - 100) {
            state.PauseTiming();
            GridSetActiveCellOf(grid, 2, 1);
            SendMessageA(grid, WM_VSCROLL, SB_TOP, 0);
            Repaint(grid);
            state.ResumeTiming();
        }
        SendMessageA(grid, WM_KEYDOWN, VK_NEXT, 0);
        UpdateWindow(grid);
        GdiFlush();
    }
}

void BM_LayOutAndRepaint(benchmark::State& state)
{
    HWND grid = Grid();
    for (auto _ : state) {
        GridClearOf(grid, kGridEvery, kGridEvery);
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
BENCHMARK_RATIO(BM_LayOutAndRepaint, BM_PlainText, 10.0);

} // namespace
