// Printed pages: drawn on any device context at its own resolution, so the
// printer, the preview and the tests' bitmaps and metafiles share one road.
#include "estimator/grid/grid_control.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "estimator/grid/grid_text.h"
#include "estimator/grid/grid_window_state.h"

namespace {

// Sheet pixels, 96 to the inch, to device dots, rounded to the nearest: 20 at 200 dpi is 41.67, so
// 42.
int32_t Scaled(int32_t value, double dpi) {
    return static_cast<int32_t>(std::lround(value * dpi / 96.0));
}

// Each printed column's widest text in the screen's pixels (the sheet's),
// measured in the fonts the cells print in, with the cell's padding and room
// for a printer's fonts running a little wider than the screen's.
std::vector<GridColumnContent> MeasureColumns(const GridSheet& sheet, const GridPrintOptions& options) {
    int32_t lastColumn;
    int32_t lastRow;
    GridPrintedExtent(sheet, options, &lastColumn, &lastRow);
    // Indexed by column number. Entry 0, the row numbers, is never measured and keeps its width of
    // -1.
    std::vector<GridColumnContent> content(static_cast<size_t>(std::max(0, lastColumn)) + 1);
    HDC dc = CreateCompatibleDC(nullptr);
    // An empty result counts as nothing measured, so the plan keeps the columns as wide as they
    // are shown.
    if (!dc) return {};
    const HGDIOBJ original = GetCurrentObject(dc, OBJ_FONT);
    std::map<HFONT, HFONT> boldFonts;
    HFONT selected = nullptr;
    // Remembers the font last selected, so a run of cells in one font selects it only once. A text
    // 50 pixels wide gives 52.5, rounded up to 53, plus 8: 61.
    auto extent = [&](HFONT font, const std::string& text) {
        if (font != selected) {
            SelectObject(dc, font);
            selected = font;
        }
        const std::u16string wide = Cp1252ToUtf16(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &size);
        return static_cast<int32_t>(std::ceil(size.cx * 1.05)) + 8;
    };
    // Makes one bold copy per font. A failed attempt is stored as null, so it is not repeated for
    // every cell, and the plain font is measured instead.
    auto bold = [&](HFONT font) {
        auto it = boldFonts.find(font);
        if (it != boldFonts.end()) return it->second ? it->second : font;
        HFONT made = nullptr;
        LOGFONTW logFont{};
        if (GetObjectW(font, sizeof logFont, &logFont)) {
            logFont.lfWeight = FW_BOLD;
            made = CreateFontIndirectW(&logFont);
        }
        boldFonts[font] = made;
        return made ? made : font;
    };
    std::vector<bool> numbers(content.size(), false);
    std::vector<bool> pictures(content.size(), false);
    const HFONT headerFont = GridFontOrDefault(sheet.defaultFont);
    for (int32_t c = 1; c <= lastColumn; ++c) {
        const std::string header = GridGetText(sheet, c, kGridHeaderRow);
        const std::string shown = header.empty() ? GridColumnLetters(c) : header;
        // With the headers off, the empty text still yields 8. The column therefore counts as
        // measured, and without any values it can narrow to that width.
        content[c].width = extent(headerFont, options.columnHeaders ? shown : std::string());
    }
    // The stored rows, and the cells in each, can be fewer than the sheet's counts, so both loops
    // stop at whichever ends first.
    const int32_t rows = static_cast<int32_t>(std::min<size_t>(sheet.rows.size(), static_cast<size_t>(lastRow) + 1));
    for (int32_t r = 1; r < rows; ++r) {
        const int32_t columns =
            static_cast<int32_t>(std::min<size_t>(sheet.rows[r].size(), static_cast<size_t>(lastColumn) + 1));
        for (int32_t c = 1; c < columns; ++c) {
            const GridCell& cell = sheet.rows[r][c];
            const GridCellType type = cell.hasType ? cell.type : GridCellType{};
            if (type.kind == GridCellKind::Picture) {
                pictures[c] = true;
                continue;
            }
            if (!GridCellHasValue(sheet, c, r)) continue;
            const std::string text = GridDisplayText(sheet, c, r);
            if (text.empty()) continue;
            HFONT font = GridFontOrDefault(GridEffectiveFont(sheet, c, r));
            if (type.kind == GridCellKind::StaticText && (type.style & kGridTextBold)) font = bold(font);
            // Either the cell's type or its value makes it a number. One such cell marks the whole
            // column, which the pass after the loop turns into a column that may not be cut.
            if (type.kind == GridCellKind::Number || cell.value == GridValueKind::Number) {
                numbers[c] = true;
            } else {
                content[c].text = true;
            }
            content[c].width = std::max(content[c].width, extent(font, text));
        }
    }
    for (int32_t c = 1; c <= lastColumn; ++c) {
        // Settled only after all rows are seen, as a picture or a number may come below texts. A
        // picture drops the column's measurements, its header's included, back to -1; a number
        // keeps the width but clears the text flag.
        if (pictures[c]) content[c] = GridColumnContent{};
        if (numbers[c]) content[c].text = false;
    }
    // Puts the original font back first, so that no bold copy is still selected when the copies
    // are deleted.
    SelectObject(dc, original);
    DeleteDC(dc);
    GridDeleteScaledFonts(boldFonts);
    return content;
}

// Both the page count and the drawing plan through here, so for the same size and resolution a
// page number means the same cells to both. The size is turned into sheet pixels first: 2400 dots
// at 300 dpi are 768. The 64-bit product keeps a large size from overflowing.
GridPagePlan PlanFor(const GridWindowState* s, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY) {
    const int32_t width96 = static_cast<int32_t>(int64_t{width} * 96 / std::max(1, dpiX));
    const int32_t height96 = static_cast<int32_t>(int64_t{height} * 96 / std::max(1, dpiY));
    GridPagePlan plan = PlanGridPages(s->sheet, s->printOptions, width96, height96);
    // Measured only when the columns as shown do not fit across.
    if (plan.scale < 1.0 || plan.columnBands.size() > 1) {
        // The second plan starts over from the shown widths, now with the contents at hand to
        // narrow or cut columns before it shrinks the page.
        plan = PlanGridPages(s->sheet, s->printOptions, width96, height96, MeasureColumns(s->sheet, s->printOptions));
    }
    return plan;
}

// Copies of the names, so they outlive the unlocking of the block they came from.
struct PrinterNames {
    std::string driver;
    std::string device;
    std::string output;
};

// The three names of a printer dialog's DEVNAMES block, each checked to end
// inside the block.
bool ReadPrinterNames(HGLOBAL devNames, PrinterNames* out) {
    if (!devNames) return false;
    const SIZE_T size = GlobalSize(devNames);
    // The header's offsets may be read only once the block is known to hold a whole header.
    if (size < sizeof(DEVNAMES)) return false;
    const auto* bytes = static_cast<const char*>(GlobalLock(devNames));
    if (!bytes) return false;
    const auto* names = reinterpret_cast<const DEVNAMES*>(bytes);
    // An offset must point behind the header and inside the block, and a terminating zero must
    // follow before the block's end; otherwise the name is refused, not read past the end.
    auto at = [&](WORD offset, std::string* text) {
        if (offset < sizeof(DEVNAMES) || offset >= size) return false;
        const void* end = std::memchr(bytes + offset, 0, size - offset);
        if (!end) return false;
        text->assign(bytes + offset, static_cast<const char*>(end));
        return true;
    };
    // The driver and device names must be there, though this accepts an empty string; an output
    // offset of 0 just leaves that name empty.
    const bool ok = at(names->wDriverOffset, &out->driver) && at(names->wDeviceOffset, &out->device) &&
                    (names->wOutputOffset == 0 || at(names->wOutputOffset, &out->output));
    GlobalUnlock(devNames);
    return ok;
}

// A context on the printer the blocks name, in the given orientation (0 the
// printer's own); the caller's DEVMODE is left as it was.
HDC PrinterContext(HGLOBAL devNames, HGLOBAL devMode, int16_t orientation) {
    PrinterNames names;
    if (!ReadPrinterNames(devNames, &names) || names.device.empty()) return nullptr;
    std::vector<uint8_t> mode;
    if (devMode) {
        const SIZE_T size = GlobalSize(devMode);
        if (const auto* bytes = static_cast<const uint8_t*>(GlobalLock(devMode))) {
            const auto* header = reinterpret_cast<const DEVMODEA*>(bytes);
            // The two size fields are read only if the block reaches past them. whole is the
            // public part plus the driver's private data behind it, and both have to be copied
            // together.
            const size_t whole = size >= offsetof(DEVMODEA, dmFields) + sizeof header->dmFields
                                     ? size_t{header->dmSize} + header->dmDriverExtra
                                     : 0;
            if (whole >= offsetof(DEVMODEA, dmOrientation) + sizeof header->dmOrientation && whole <= size) {
                // Taken only if it reaches the orientation field and fits in the block. Working on
                // a copy is what leaves the caller's block unchanged when the orientation is set
                // below.
                mode.assign(bytes, bytes + whole);
            }
            GlobalUnlock(devMode);
        }
    }
    // Null settings make CreateDCA use the printer's own defaults.
    DEVMODEA* settings = mode.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(mode.data());
    if (settings && orientation) {
        // The driver heeds dmOrientation only when its bit in dmFields is set.
        settings->dmFields |= DM_ORIENTATION;
        settings->dmOrientation = orientation == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    }
    const char* driver = names.driver.empty() ? "WINSPOOL" : names.driver.c_str();
    return CreateDCA(driver, names.device.c_str(), names.output.empty() ? nullptr : names.output.c_str(), settings);
}

}  // namespace

void SSSetPrintOptions(HWND grid, const GridPrintOptions* options, int32_t, int32_t) {
    GridWindowState* s = GridStateOf(grid);
    if (s && options) {
        s->printOptions = *options;
    }
}

int32_t GridPageCountOf(HWND grid, int32_t pageWidth, int32_t pageHeight, int32_t dpiX, int32_t dpiY) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || pageWidth <= 0 || pageHeight <= 0) return 0;
    return PlanFor(s, pageWidth, pageHeight, dpiX, dpiY).PageCount();
}

// Draws one page, counted from 0, into area, clipped to it. Returns false before touching the
// context when the grid, the context, the resolution or the page number is no good.
bool GridDrawPageOf(HWND grid, HDC context, const RECT& area, int32_t dpiX, int32_t dpiY, int32_t page) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !context || dpiX <= 0 || dpiY <= 0) return false;
    const GridPrintOptions& options = s->printOptions;
    const GridPagePlan plan = PlanFor(s, area.right - area.left, area.bottom - area.top, dpiX, dpiY);
    GridPageBand columns;
    GridPageBand rows;
    if (!GridPageBands(plan, page, &columns, &rows)) return false;
    const GridSheet& sheet = s->sheet;
    // Device dots per sheet inch, the page's scale included.
    const double dotsX = dpiX * plan.scale;
    const double dotsY = dpiY * plan.scale;
    // These fonts live for this page only; the maps are shared by all its cells through draw and
    // emptied once the context is restored.
    std::map<HFONT, HFONT> fonts;
    std::map<HFONT, HFONT> boldFonts;
    std::map<HFONT, int32_t> fontHeights;
    GridDrawContext draw;
    draw.dc = context;
    draw.scale = dotsY / 96.0;
    draw.colour = options.color != 0;
    draw.gridLines = options.grid != 0;
    draw.shadows = options.shadows != 0;
    draw.raisedHeaders = false;
    draw.scaledFonts = &fonts;
    draw.boldFonts = &boldFonts;
    draw.fontHeights = &fontHeights;
    // Saves the caller's clip region and selected objects; RestoreDC near the end brings them all
    // back.
    const int saved = SaveDC(context);
    IntersectClipRect(context, area.left, area.top, area.right, area.bottom);

    // Edges come from the sheet's running offsets, so rounding never adds up.
    const int32_t numbers96 = GridPrintedWidth(plan, 0);
    const int32_t header96 = options.columnHeaders ? GridRowHeight(sheet, kGridHeaderRow) : 0;
    // Each edge is rounded from the running total. With row numbers of 40 and two columns of 64 at
    // 200 dpi the edges are 83, 217 and 350; adding up widths rounded one by one would end at 349.
    std::vector<int32_t> columnEdges{area.left + Scaled(numbers96, dotsX)};
    std::vector<int32_t> shownColumns;
    int32_t x96 = numbers96;
    for (int32_t c = columns.first; c <= columns.last; ++c) {
        // Hidden columns get neither an entry nor an edge, so shownColumns[i] lies between
        // columnEdges[i] and columnEdges[i + 1]. The first edge is there even on an empty page, so
        // back() is valid.
        if (GridPrintedWidth(plan, c) <= 0) continue;
        x96 += GridPrintedWidth(plan, c);
        shownColumns.push_back(c);
        columnEdges.push_back(area.left + Scaled(x96, dotsX));
    }
    const int32_t top = area.top + Scaled(header96, dotsY);
    int32_t bottom96 = header96;
    // The rows' total height is needed ahead of the row loop, because the line fills come first
    // and the cells are drawn over them.
    for (int32_t r = rows.first; r <= rows.last; ++r) bottom96 += GridRowHeight(sheet, r);
    const int32_t cellsBottom = area.top + Scaled(bottom96, dotsY);
    GridFillGridLines(draw, RECT{columnEdges[0], top, columnEdges.back(), cellsBottom});
    if (header96 > 0) GridFillHeaderLines(draw, sheet, RECT{area.left, area.top, columnEdges.back(), top});
    if (numbers96 > 0) GridFillHeaderLines(draw, sheet, RECT{area.left, top, columnEdges[0], cellsBottom});
    int32_t y96 = header96;
    int32_t y = top;
    for (int32_t r = rows.first; r <= rows.last; ++r) {
        y96 += GridRowHeight(sheet, r);
        const int32_t next = area.top + Scaled(y96, dotsY);
        for (size_t i = 0; i < shownColumns.size(); ++i) {
            draw.cutText = shownColumns[i] == plan.cutColumn;
            GridDrawCell(draw, sheet, shownColumns[i], r, RECT{columnEdges[i], y, columnEdges[i + 1], next});
        }
        // Switched off again so that a cut last column does not affect the row number or the next
        // cells.
        draw.cutText = false;
        if (numbers96 > 0) {
            GridDrawHeaderCell(draw, sheet, RECT{area.left, y, columnEdges[0], next}, std::to_string(r));
        }
        // The next row starts exactly where this one ended, leaving no gap or overlap from
        // rounding.
        y = next;
    }
    if (header96 > 0) {
        for (size_t i = 0; i < shownColumns.size(); ++i) {
            const std::string header = GridGetText(sheet, shownColumns[i], kGridHeaderRow);
            GridDrawHeaderCell(draw, sheet, RECT{columnEdges[i], area.top, columnEdges[i + 1], top},
                               header.empty() ? GridColumnLetters(shownColumns[i]) : header);
        }
        // The corner cell exists only when both the header row and the row numbers are printed.
        if (numbers96 > 0) {
            GridDrawHeaderCell(draw, sheet, RECT{area.left, area.top, columnEdges[0], top}, std::string());
        }
    }
    const int32_t right = columnEdges.back();
    const int32_t bottom = y;
    if (options.border) {
        // One sheet pixel wide at the page's scale, but at least one dot, so a strongly shrunk
        // page keeps its frame.
        HPEN pen = CreatePen(PS_SOLID, std::max(1, Scaled(1, dotsX)), RGB(0, 0, 0));
        HGDIOBJ oldPen = SelectObject(context, pen);
        // Without the empty brush, Rectangle would fill its inside and cover the cells just drawn.
        HGDIOBJ oldBrush = SelectObject(context, GetStockObject(NULL_BRUSH));
        Rectangle(context, area.left, area.top, right, bottom);
        SelectObject(context, oldBrush);
        SelectObject(context, oldPen);
        DeleteObject(pen);
    }
    // Has to come before the fonts are deleted, since one of them may still be selected in the
    // context.
    RestoreDC(context, saved);
    GridDeleteScaledFonts(fonts);
    GridDeleteScaledFonts(boldFonts);
    return true;
}

// Null printer blocks mean the default printer.
int32_t GridPrintOf(HWND grid, const char* jobName, const GridPrintOptions* options, int32_t, int32_t, int32_t) {
    return GridPrintOnOf(grid, jobName, options, nullptr, nullptr);
}

int32_t GridPrintOnOf(HWND grid, const char* jobName, const GridPrintOptions* options, HGLOBAL devNames,
                      HGLOBAL devMode) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return 0;
    // The options are kept in the grid's state, so they also hold for later previews and prints
    // that hand over none.
    if (options) s->printOptions = *options;
    // Set ahead, so that returning without a default printer already leaves the right reason
    // behind.
    s->lastPrintError = kGridPrintNoPrinter;
    HDC printer = nullptr;
    if (devNames) {
        printer = PrinterContext(devNames, devMode, s->printOptions.orientation);
    } else {
        // The default printer, through the same road as a chosen one.
        PRINTDLGA setup{};
        setup.lStructSize = sizeof setup;
        setup.hwndOwner = grid;
        // Fills in the default printer's blocks without showing a dialog. The blocks belong to
        // this function afterwards, and are freed once the context has been made from them.
        setup.Flags = PD_RETURNDEFAULT;
        const bool found = PrintDlgA(&setup) && setup.hDevNames;
        if (found) printer = PrinterContext(setup.hDevNames, setup.hDevMode, s->printOptions.orientation);
        if (setup.hDevMode) GlobalFree(setup.hDevMode);
        if (setup.hDevNames) GlobalFree(setup.hDevNames);
        if (!found) return 0;
    }
    // A printer was named, so from here on any way out but full success counts as a failed print.
    s->lastPrintError = kGridPrintFailed;
    if (!printer) return 0;
    const int32_t dpiX = GetDeviceCaps(printer, LOGPIXELSX);
    const int32_t dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    // Half an inch inside the printable area.
    const RECT area{dpiX / 2, dpiY / 2, GetDeviceCaps(printer, HORZRES) - dpiX / 2,
                    GetDeviceCaps(printer, VERTRES) - dpiY / 2};
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = jobName && *jobName ? jobName : "Spread Sheet";
    // The order matters: no document is started for an unusable resolution or an empty area, and
    // started then tells whether there is one to close or abort.
    bool ok = dpiX > 0 && dpiY > 0 && area.right > area.left && area.bottom > area.top &&
              StartDocA(printer, &document) > 0;
    const bool started = ok;
    // Counted with the same area and resolution each page is drawn with. At 300 dpi, an area of
    // 2100 dots is 672 sheet pixels across.
    const int32_t pages = ok ? GridPageCountOf(grid, area.right - area.left, area.bottom - area.top, dpiX, dpiY) : 0;
    for (int32_t page = 0; ok && page < pages; ++page) {
        // The first step to fail clears ok, which ends the loop and leads to AbortDoc instead of
        // EndDoc.
        ok = StartPage(printer) > 0 && GridDrawPageOf(grid, printer, area, dpiX, dpiY, page) &&
             EndPage(printer) > 0;
    }
    if (ok) {
        ok = EndDoc(printer) > 0;
    } else if (started) {
        AbortDoc(printer);
    }
    DeleteDC(printer);
    if (ok) s->lastPrintError = kGridPrintNoError;
    return ok ? 1 : 0;
}

int32_t GridLastPrintErrorOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    return s ? s->lastPrintError : kGridPrintNoError;
}

// Once the buffer is accepted it holds a terminated string in every case: empty on failure, cut to
// size - 1 characters when the name is longer.
bool GridPrinterNameOf(HGLOBAL devNames, char* name, int32_t size) {
    if (!name || size <= 0) return false;
    name[0] = '\0';
    PrinterNames names;
    if (!ReadPrinterNames(devNames, &names) || names.device.empty()) return false;
    lstrcpynA(name, names.device.c_str(), size);
    return true;
}
