// Grid painting against plain text output of the same visible cells, in the
// same run: a 3,000-row sheet filled and repainted, the repaint alone, and the
// repaint after a page down. Prints the ratios; nothing here fails a build.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "estimator/app/grid/grid_control.h"
#include "estimator/app/grid/grid_text.h"

namespace {

constexpr int32_t kRows = 3000;

// Counter ticks divided by ticks per second. The zero point is arbitrary, so only the difference
// of two calls means something.
double Seconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

// Median of several timed runs, in milliseconds.
double Median(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = Seconds();
        work();
        // GDI may batch drawing calls. Flushing inside the timed span charges the batched work to
        // the run that issued it.
        GdiFlush();
        times.push_back((Seconds() - start) * 1000.0);
    }
    std::sort(times.begin(), times.end());
    // With 15 runs this is index 7, the eighth of the sorted times, so a few slow runs do not
    // shift the result. The number of runs must be at least 1, or the vector is empty here.
    return times[times.size() / 2];
}

// Sets up the whole sheet first, with sizes, column types, colours and locks, and then goes
// through the rows to give headings and detail rows their own contents. main runs it once before
// timing and again within the timed fill.
void Fill(HWND grid) {
    GridSetColumnCountOf(grid, 5);
    GridSetRowCountOf(grid, kRows);
    GridCellType money, whole, text;
    GridMakeNumberType(&money, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', '.', ',');
    GridMakeNumberType(&whole, 8194, 12, 0, -999999999999.99, 999999999999.99, '$', '.', ',');
    GridMakeStaticTextType(&text, 9);
    GridSetRangeColorOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, RGB(255, 255, 255), RGB(0, 0, 0));
    GridSetRangeTypeOf(grid, 2, 1, 2, kRows, &text);
    GridSetRangeTypeOf(grid, 3, 1, 3, kRows, &money);
    GridSetRangeTypeOf(grid, 4, 1, 4, kRows, &whole);
    GridSetRangeTypeOf(grid, 5, 1, 5, kRows, &money);
    // Locks the whole sheet; the loop then clears the lock for column 3 of the detail rows, so
    // this has to come before it.
    GridLockRangeOf(grid, kGridEvery, kGridEvery, kGridEvery, kGridEvery, 1);
    char name[64];
    for (int32_t row = 1; row <= kRows; ++row) {
        // Rows 1, 13, 25 and so on up to 2989 are headings, 250 of the 3000. Row 13 gets the text
        // "Schedule 1", from 13 / 12. The continue leaves headings without numbers or a formula.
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
        // Column 5 multiplies columns 3 and 4 of its own row. Row 50 holds 62.5 and 50 % 40 = 10,
        // which makes 625.
        GridSetFormulaOf(grid, 5, row, "product(C#:D#)", 1);
        GridSetWholeNumberOf(grid, 4, row, row % 40);
        GridSetNumberOf(grid, 3, row, row * 1.25);
    }
}

// Marks the whole client area without asking for an erase, then has UpdateWindow deliver the paint
// message at once. The program runs no message loop, so the paint has to be forced inside the
// timed call.
void Repaint(HWND grid) {
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
}

// The same visible cells as plain opaque text, one call each.
void PlainText(HWND grid, int32_t topRow) {
    HDC dc = GetDC(grid);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT client;
    GetClientRect(grid, &client);
    int32_t widths[6];
    // Index 0 is the column to the left of the data; its width gives the x at which column 1
    // starts.
    for (int32_t c = 0; c <= 5; ++c) GridGetColumnWidthPixelsOf(grid, c, &widths[c]);
    const int32_t height = GridSheetOf(grid)->defaultRowHeight;
    char buffer[128];
    // Starts one row height down, leaving room for the heading line. A row or column that begins
    // inside the client area is still drawn when its end is cut off, as a partly visible cell is.
    for (int32_t row = topRow, y = height; y < client.bottom && row <= kRows; ++row, y += height) {
        int32_t x = widths[0];
        for (int32_t c = 1; c <= 5 && x < client.right; ++c) {
            GridGetTextOf(grid, c, row, buffer, sizeof buffer);
            // Fetching and converting the text is part of the baseline, so the ratios compare
            // painting with the full cost of showing the same strings plainly.
            const std::u16string wide = Cp1252ToUtf16(buffer);
            RECT cell{x, y, x + widths[c], y + height};
            ExtTextOutW(dc, x + 2, y + 2, ETO_OPAQUE | ETO_CLIPPED, &cell,
                        reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<UINT>(wide.size()), nullptr);
            x += widths[c];
        }
    }
    // The old font goes back in before the device context is released, as GDI expects of selected
    // objects.
    SelectObject(dc, old);
    ReleaseDC(grid, dc);
}

}  // namespace

int main() {
    RegisterGridControlClasses(GetModuleHandleA(nullptr));
    HWND grid = CreateWindowA("fpSpread35", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!grid) return 1;
    GridSetColumnWidthPixelsOf(grid, 2, 400);
    Fill(grid);
    // One paint before timing, so that first-time costs stay out of the medians below.
    Repaint(grid);
    const int runs = 15;
    const double plain = Median(runs, [&] { PlainText(grid, 1); });
    const double repaint = Median(runs, [&] { Repaint(grid); });
    // Fewer runs than the others because each one clears and refills 3000 rows. The clearing
    // counts in the time too.
    const double layout = Median(5, [&] {
        GridClearOf(grid, kGridEvery, kGridEvery);
        Fill(grid);
        Repaint(grid);
    });
    // Puts the active cell back at the top, so the page-down runs start from row 1 and walk down
    // the sheet from there.
    GridSetActiveCellOf(grid, 2, 1);
    const double pageDown = Median(runs, [&] {
        // SendMessage returns after the grid has handled the key, and UpdateWindow then paints
        // whatever that left invalid, so scrolling and painting both fall in the timed span.
        SendMessageA(grid, WM_KEYDOWN, VK_NEXT, 0);
        UpdateWindow(grid);
    });
    // A second window of the same size but without rows or columns shows what a repaint costs
    // before there are cells to draw.
    HWND empty = CreateWindowA("fpSpread35", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    GridSetRowCountOf(empty, 0);
    GridSetColumnCountOf(empty, 0);
    Repaint(empty);
    const double bare = Median(runs, [&] { Repaint(empty); });
    DestroyWindow(empty);
    std::printf("plain text of the visible cells: %.3f ms\n", plain);
    std::printf("paint of an empty grid (the window system's share): %.3f ms\n", bare);
    std::printf("repaint: %.3f ms (%.2fx)\n", repaint, repaint / plain);
    std::printf("repaint after a page down: %.3f ms (%.2fx)\n", pageDown, pageDown / plain);
    std::printf("3,000 rows filled and repainted: %.3f ms (%.2fx)\n", layout, layout / plain);
    DestroyWindow(grid);
    return 0;
}
